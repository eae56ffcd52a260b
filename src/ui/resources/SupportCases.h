// The support-case figure of the buckling-length windows, drawn by the
// program.
#pragma once

#include <QPixmap>

// Six framed column sketches, A B C above and D E F below, each with its end
// supports, the straight column and its buckled shape dashed, and its letter
// underneath.
QPixmap supportCasesFigure(int width, int height);
