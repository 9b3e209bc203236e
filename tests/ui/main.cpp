// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the desktop program's tests on real widgets. The settings store and the data
// folder (recovery files) are pointed at scratch folders so a test run never touches
// the person's own.
//
// With PROVISIO_TEST_LOCALE naming a locale ("de_DE.UTF-8"), the C library's and
// Qt's locales are set to it as the program sets them from the user's, so that
// the file, export and recovery tests prove their bytes do not follow it (see
// CMakeLists.txt for the runs).
//
// With PROVISIO_TEST_CHILD set, the binary is instead a second running program that
// a test starts, drives and kills (see RecoveryTest.cpp).

#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

int RunRecoveryChild();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("PROVISIO_TEST_CHILD")) {
        QApplication app(argc, argv);
        return RunRecoveryChild();
    }
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir config;
    QTemporaryDir data;
    if (!config.isValid() || !data.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (const QByteArray name = qgetenv("PROVISIO_TEST_LOCALE"); !name.isEmpty()) {
        // A locale that is not generated would run the tests under "C" again, proving nothing.
        if (!std::setlocale(LC_ALL, name.constData())) {
            std::fprintf(stderr, "locale %s is not generated (run scripts/setup)\n", name.constData());
            return 2;
        }
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    return RUN_ALL_TESTS();
}
