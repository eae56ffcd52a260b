// Pictures drawn by the program: the icon, and shared drawing helpers.
#pragma once

#include <QPixmap>

// The program's icon: an I section over a steel-blue square.
QPixmap programIcon(int size);
