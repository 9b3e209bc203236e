// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// The installed translators, owned here so that a second Install removes them.
std::vector<std::unique_ptr<QTranslator>>& Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool InstallOne(const QLocale& locale, const QString& strName, const QStringList& folders)
{
    for (const QString& strFolder : folders) {
        auto pTranslator = std::make_unique<QTranslator>();
        if (pTranslator->load(locale, strName, QStringLiteral("_"), strFolder)) {
            QCoreApplication::installTranslator(pTranslator.get());
            Installed().push_back(std::move(pTranslator));
            return true;
        }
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
    for (auto& pTranslator : Installed())
        QCoreApplication::removeTranslator(pTranslator.get());
    Installed().clear();
    // Qt's own texts first: a translator installed later is asked first, so
    // Provisio's texts win where both translate the same words.
    InstallOne(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return InstallOne(locale, QStringLiteral("provisio"), Folders());
}
