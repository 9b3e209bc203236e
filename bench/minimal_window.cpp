// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up: the least a Qt Widgets program does to show one
// window. It quits once the window has painted.

#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    QuitAfterFirstPaint quit([&window](const QWidget* p) { return p == &window; });
    window.show();
    return QApplication::exec();
}
