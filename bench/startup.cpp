// SPDX-License-Identifier: GPL-3.0-or-later
// Provisio's start-up as src/app/main.cpp runs it, opening the plans named on the
// command line, until the main window has painted with them open; then it quits.

#include <QApplication>
#include <QMainWindow>

#include "FirstPaint.h"
#include "app/ProvisioApp.h"
#include "process/ProcessHeap.h"

using namespace provisio;

int main(int argc, char** argv)
{
    PrepareProcessHeap();
    QApplication app(argc, argv);
    ProvisioApp::SetUpApplication();

    ProvisioApp theApp;
    QStringList files = QApplication::arguments();
    files.removeFirst();
    if (!theApp.InitInstance(files))
        return 1;
    // Installed once the plans are open: the paint it waits for shows them.
    QuitAfterFirstPaint quit([](const QWidget* p) { return qobject_cast<const QMainWindow*>(p) != nullptr; });
    return QApplication::exec();
}
