// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/AppTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <string>
#include <vector>

namespace provisio {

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

namespace {

// The context under which the core's texts are translated, whichever window shows them.
constexpr char kCoreContext[] = "CoreText";

// Written out here so that lupdate finds them; the core's own lists stay the
// source of what the program says in English.
constexpr const char* kCoreTexts[] = {
    // Priorities.
    QT_TRANSLATE_NOOP("CoreText", "Survival"),
    QT_TRANSLATE_NOOP("CoreText", "Standard"),
    QT_TRANSLATE_NOOP("CoreText", "Luxury"),
    // Report column headers and sort key names.
    QT_TRANSLATE_NOOP("CoreText", "Aisle"),
    QT_TRANSLATE_NOOP("CoreText", "Item"),
    QT_TRANSLATE_NOOP("CoreText", "Unit"),
    QT_TRANSLATE_NOOP("CoreText", "Qty"),
    QT_TRANSLATE_NOOP("CoreText", "Quantity"),
    QT_TRANSLATE_NOOP("CoreText", "%"),
    QT_TRANSLATE_NOOP("CoreText", "Percent"),
    QT_TRANSLATE_NOOP("CoreText", "Goal"),
    QT_TRANSLATE_NOOP("CoreText", "Lack"),
    QT_TRANSLATE_NOOP("CoreText", "Cost"),
    QT_TRANSLATE_NOOP("CoreText", "Life"),
    QT_TRANSLATE_NOOP("CoreText", "Factor"),
    QT_TRANSLATE_NOOP("CoreText", "Vendor"),
    QT_TRANSLATE_NOOP("CoreText", "Priority"),
    QT_TRANSLATE_NOOP("CoreText", "Expiration"),
    QT_TRANSLATE_NOOP("CoreText", "Expires"),
    QT_TRANSLATE_NOOP("CoreText", "Spoils"),
    QT_TRANSLATE_NOOP("CoreText", "Value"),
    QT_TRANSLATE_NOOP("CoreText", "Purchased"),
    QT_TRANSLATE_NOOP("CoreText", "Counted"),
    QT_TRANSLATE_NOOP("CoreText", "Lacking"),
    QT_TRANSLATE_NOOP("CoreText", "Date"),
    QT_TRANSLATE_NOOP("CoreText", "Event"),
    QT_TRANSLATE_NOOP("CoreText", "Price"),
    // Printed report titles.
    QT_TRANSLATE_NOOP("CoreText", "Summary Report"),
    QT_TRANSLATE_NOOP("CoreText", "Shopping List"),
    QT_TRANSLATE_NOOP("CoreText", "Inventory Report"),
    QT_TRANSLATE_NOOP("CoreText", "Rotation Report"),
    QT_TRANSLATE_NOOP("CoreText", "Spoilage Forecast"),
    QT_TRANSLATE_NOOP("CoreText", "Progress Report"),
    // The Progress chart's first bar.
    QT_TRANSLATE_NOOP("CoreText", "Whole plan"),
    // Report windows' names in their captions.
    QT_TRANSLATE_NOOP("CoreText", "Summary"),
    QT_TRANSLATE_NOOP("CoreText", "Pantry List"),
    QT_TRANSLATE_NOOP("CoreText", "Rotation"),
    QT_TRANSLATE_NOOP("CoreText", "Progress"),
    QT_TRANSLATE_NOOP("CoreText", "History"),
    // Sort menu items and their status bar prompts.
    QT_TRANSLATE_NOOP("CoreText", "by Aisle, Item"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Aisle, then by Item."),
    QT_TRANSLATE_NOOP("CoreText", "by Vendor, Priority"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Vendor, then Priority."),
    QT_TRANSLATE_NOOP("CoreText", "by Vendor, Cost"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Vendor, then by Cost."),
    QT_TRANSLATE_NOOP("CoreText", "by Quantity"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Quantity."),
    QT_TRANSLATE_NOOP("CoreText", "by Percentage"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Percentage."),
    QT_TRANSLATE_NOOP("CoreText", "by Shelf Life"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Shelf Life."),
    QT_TRANSLATE_NOOP("CoreText", "by Cost"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Cost."),
    QT_TRANSLATE_NOOP("CoreText", "by Priority"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Priority, then Item."),
    QT_TRANSLATE_NOOP("CoreText", "by Priority, Cost"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Priority, then by Cost."),
    QT_TRANSLATE_NOOP("CoreText", "by Vendor, Priority, Cost"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Vendor, then by Priority and then by Cost."),
    // Who a foodstuff's quantity is counted for.
    QT_TRANSLATE_NOOP("CoreText", "Each Person by Factor"),
    QT_TRANSLATE_NOOP("CoreText", "Each Person over 21"),
    QT_TRANSLATE_NOOP("CoreText", "Each Person over 12"),
    QT_TRANSLATE_NOOP("CoreText", "Each Female over 12"),
    QT_TRANSLATE_NOOP("CoreText", "Each Child under 12"),
    QT_TRANSLATE_NOOP("CoreText", "Each Child under 3"),
    QT_TRANSLATE_NOOP("CoreText", "Each Infant under 1"),
    QT_TRANSLATE_NOOP("CoreText", "One per Pantry"),
    QT_TRANSLATE_NOOP("CoreText", "One per Person"),
    // Budget intervals, as named in texts and as listed for choosing.
    QT_TRANSLATE_NOOP("CoreText", "Weekly"),
    QT_TRANSLATE_NOOP("CoreText", "Bi-weekly"),
    QT_TRANSLATE_NOOP("CoreText", "Bi-Weekly"),
    QT_TRANSLATE_NOOP("CoreText", "Monthly"),
    QT_TRANSLATE_NOOP("CoreText", "Quarterly"),
    QT_TRANSLATE_NOOP("CoreText", "Semi-annually"),
    QT_TRANSLATE_NOOP("CoreText", "Semi-Annually"),
    QT_TRANSLATE_NOOP("CoreText", "All at once"),
    QT_TRANSLATE_NOOP("CoreText", "All At Once"),
    // A foodstuff's time unit.
    QT_TRANSLATE_NOOP("CoreText", "Week"),
    QT_TRANSLATE_NOOP("CoreText", "Month"),
    QT_TRANSLATE_NOOP("CoreText", "Year"),
    QT_TRANSLATE_NOOP("CoreText", "Goal Period"),
    // Goal period units.
    QT_TRANSLATE_NOOP("CoreText", "Week(s)"),
    QT_TRANSLATE_NOOP("CoreText", "Month(s)"),
    QT_TRANSLATE_NOOP("CoreText", "Year(s)"),
    // The names of changes, as Undo and Redo name them.
    QT_TRANSLATE_NOOP("CoreText", "Shelf Life"),
    QT_TRANSLATE_NOOP("CoreText", "Unit Cost"),
    QT_TRANSLATE_NOOP("CoreText", "Time Unit"),
    QT_TRANSLATE_NOOP("CoreText", "Group"),
    QT_TRANSLATE_NOOP("CoreText", "Move"),
    QT_TRANSLATE_NOOP("CoreText", "Rename"),
    QT_TRANSLATE_NOOP("CoreText", "Purchase"),
    QT_TRANSLATE_NOOP("CoreText", "Change Purchase"),
    QT_TRANSLATE_NOOP("CoreText", "Delete Purchase"),
    QT_TRANSLATE_NOOP("CoreText", "Usage"),
    QT_TRANSLATE_NOOP("CoreText", "New Aisle"),
    QT_TRANSLATE_NOOP("CoreText", "New Item"),
    QT_TRANSLATE_NOOP("CoreText", "Delete Aisle"),
    QT_TRANSLATE_NOOP("CoreText", "Delete Item"),
    QT_TRANSLATE_NOOP("CoreText", "Setup"),
    QT_TRANSLATE_NOOP("CoreText", "Throw Away"),
    QT_TRANSLATE_NOOP("CoreText", "Delete History Row"),
    // Messages about typed input.
    QT_TRANSLATE_NOOP("CoreText", "Please enter a positive integer."),
    // The Shopping Trip: its name (caption, printout, the step Undo names), its own
    // columns and its Sort menu.
    QT_TRANSLATE_NOOP("CoreText", "Shopping Trip"),
    QT_TRANSLATE_NOOP("CoreText", "Bought"),
    QT_TRANSLATE_NOOP("CoreText", "Total"),
    QT_TRANSLATE_NOOP("CoreText", "Trip Order"),
    QT_TRANSLATE_NOOP("CoreText", "by Trip Order"),
    QT_TRANSLATE_NOOP("CoreText", "Sort in the order of the trip: most important and least complete first."),
    QT_TRANSLATE_NOOP("CoreText", "by Vendor, Aisle, Item"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by Vendor, then by Aisle and then by Item."),
};

}  // namespace

QString AppTranslations::CoreText(std::string_view english)
{
    const std::string source(english);
    return QCoreApplication::translate(kCoreContext, source.c_str());
}

const QStringList& AppTranslations::CoreTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const char* pszText : kCoreTexts)
            list.push_back(QString::fromUtf8(pszText));
        return list;
    }();
    return texts;
}

}  // namespace provisio
