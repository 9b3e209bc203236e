// SPDX-License-Identifier: GPL-3.0-or-later
// Provisio's start-up as src/app/main.cpp runs it, opening the plans named on the
// command line, until the main window has painted with them open; then it quits.

#include <QApplication>
#include <QIcon>
#include <QMainWindow>

#include "FirstPaint.h"
#include "app/PvoApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2.03"));
    QApplication::setApplicationDisplayName(QStringLiteral("Provisio"));
    QApplication::setDesktopFileName(QStringLiteral("provisio"));
    QIcon appIcon;
    appIcon.addFile(QStringLiteral(":/images/provisio-256.png"), QSize(256, 256));
    QApplication::setWindowIcon(appIcon);

    CPvoApp theApp;
    QStringList files = QApplication::arguments();
    files.removeFirst();
    if (!theApp.InitInstance(files)) return 1;
    // Installed once the plans are open: the paint it waits for shows them.
    CQuitAfterFirstPaint quit([](const QWidget* p) { return qobject_cast<const QMainWindow*>(p) != nullptr; });
    return QApplication::exec();
}
