// The program's icon.
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon, an I section on a steel-blue tile, in every size
// compiled in; and one size of it as a picture.
QIcon programWindowIcon();
QPixmap programIcon(int size);
