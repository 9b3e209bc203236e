// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace {

// The installed translators, so that a second Install can remove them. The
// application owns them: they go with it, never after it.
std::vector<QPointer<QTranslator>>& Installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

bool InstallOne(const QLocale& locale, const QString& strName, const QStringList& folders)
{
    for (const QString& strFolder : folders) {
        auto* pTranslator = new QTranslator(QCoreApplication::instance());
        if (pTranslator->load(locale, strName, QStringLiteral("_"), strFolder)) {
            QCoreApplication::installTranslator(pTranslator);
            Installed().push_back(pTranslator);
            return true;
        }
        delete pTranslator;
    }
    return false;
}

}  // namespace

QStringList AppTranslations::Folders()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    return {appDir.filePath(QStringLiteral("../share/provisio/translations")),
            appDir.filePath(QStringLiteral("translations"))};
}

bool AppTranslations::Install(const QLocale& locale)
{
    for (const QPointer<QTranslator>& pTranslator : Installed()) {
        if (pTranslator) {
            QCoreApplication::removeTranslator(pTranslator);
            delete pTranslator;
        }
    }
    Installed().clear();
    // Qt's own texts first: a translator installed later is asked first, so
    // Provisio's texts win where both translate the same words.
    InstallOne(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return InstallOne(locale, QStringLiteral("provisio"), Folders());
}
