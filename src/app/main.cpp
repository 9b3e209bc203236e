// SPDX-License-Identifier: GPL-3.0-or-later
// Provisio: a planner for a household's long-term food storage.

#include <QApplication>

#include "app/ProvisioApp.h"
#include "process/ProcessHeap.h"

using namespace provisio;

int main(int argc, char** argv)
{
    PrepareProcessHeap();
    QApplication app(argc, argv);
    ProvisioApp::SetUpApplication();

    ProvisioApp theApp;
    // Whatever remains after Qt's own options names plans to open (the desktop's
    // "open" request arrives this way too).
    QStringList files = QApplication::arguments();
    files.removeFirst();
    if (!theApp.InitInstance(files))
        return 1;
    return QApplication::exec();
}
