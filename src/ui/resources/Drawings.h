// Pictures drawn by the program: the icon, and a picture drawn only when
// its window is first shown.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <functional>

class QLabel;

// The program's icon, an I section on a steel-blue tile, in every size
// compiled in; and one size of it as a picture.
QIcon programWindowIcon();
QPixmap programIcon(int size);

// Gives the label its picture the first time the label is shown (again
// after each call): start-up does not draw the pictures of windows the user
// may never open. The label should have its size set by its window.
void drawOnFirstShow(QLabel* label, std::function<QPixmap()> draw);
