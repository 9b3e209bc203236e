// SPDX-License-Identifier: GPL-3.0-or-later
// Provisio: a planner for a household's long-term food storage.

#include <QApplication>
#include <QIcon>

#include "app/AppTranslations.h"
#include "app/PvoApp.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2.03"));
    QApplication::setApplicationDisplayName(QStringLiteral("Provisio"));
    QApplication::setDesktopFileName(QStringLiteral("com.kestrin.provisio"));
    // Read when first drawn: decoding the picture here delayed the first paint.
    QIcon appIcon;
    appIcon.addFile(QStringLiteral(":/images/provisio-256.png"), QSize(256, 256));
    QApplication::setWindowIcon(appIcon);
    AppTranslations::Install();

    CPvoApp theApp;
    // Whatever remains after Qt's own options names plans to open (the desktop's
    // "open" request arrives this way too).
    QStringList files = QApplication::arguments();
    files.removeFirst();
    if (!theApp.InitInstance(files))
        return 1;
    return QApplication::exec();
}
