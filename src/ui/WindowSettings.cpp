// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowSettings.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace provisio {

namespace {

const QString kTreeWidthKey = QStringLiteral("Windows/CatalogTreeWidth");
const QString kReportGroup = QStringLiteral("Report Columns");
const QString kMainGroup = QStringLiteral("Main Window");
const QString kReportWindowGroup = QStringLiteral("Report Windows");
const QString kOpenReportsArray = QStringLiteral("Open Reports");
// As many plans as the recent-file list names, and a few more.
constexpr int kOpenReportsKept = 8;

// The key is "Report Windows/" followed by the kind's title suffix without its first two
// characters, read as Latin-1.
QString ReportKey(ReportWindowKind kind)
{
    // "Shopping List": the English name, the same in every language.
    const std::string_view suffix = ReportWindowTitleSuffix(kind).substr(2);
    return kReportWindowGroup + QLatin1Char('/') +
           QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size()));
}

// One stored entry: a plan's path and the numbers of its open report kinds, separated by spaces.
struct PlanReports {
    QString strPlan;
    QString strReports;
};

// The entries come back in stored order. SetOpenReports writes them newest first.
std::vector<PlanReports> ReadOpenReports(QSettings& settings)
{
    std::vector<PlanReports> entries;
    const int nCount = settings.beginReadArray(kOpenReportsArray);
    for (int i = 0; i < nCount; ++i) {
        settings.setArrayIndex(i);
        entries.push_back(
            {settings.value(QStringLiteral("Plan")).toString(), settings.value(QStringLiteral("Reports")).toString()});
    }
    settings.endArray();
    return entries;
}

// Each call opens a new settings object on the same organisation and application. Values written
// through a temporary are saved when it is destroyed.
QSettings Store()
{
    return QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
}

}  // namespace

namespace WindowSettings {

int CatalogTreeWidth()
{
    bool bOk = false;
    const int nWidth = Store().value(kTreeWidthKey).toInt(&bOk);
    // A missing, non-numeric or non-positive value gives 0, e.g. "abc" or "-5" both read as 0.
    return bOk && nWidth > 0 ? nWidth : 0;
}

void SetCatalogTreeWidth(int nWidth)
{
    // A non-positive width is not stored, so the earlier stored width stays.
    if (nWidth > 0)
        Store().setValue(kTreeWidthKey, nWidth);
}

QList<int> ReportColumnWidths(const QString& strReport)
{
    // Kept as "120 80 64": a damaged entry gives no widths rather than odd ones.
    const QStringList parts = Store()
                                  .value(kReportGroup + QLatin1Char('/') + strReport)
                                  .toString()
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> widths;
    for (const QString& strPart : parts) {
        bool bOk = false;
        const int nWidth = strPart.toInt(&bOk);
        // One bad part discards the whole list, e.g. "120 x 64" gives no widths while "120 80 64"
        // gives {120, 80, 64}. A missing entry splits into no parts and also gives no widths.
        if (!bOk || nWidth <= 0 || nWidth > 10000)
            return {};
        widths.append(nWidth);
    }
    return widths;
}

void SetReportColumnWidths(const QString& strReport, const QList<int>& widths)
{
    QStringList parts;
    for (int nWidth : widths)
        parts.append(QString::number(nWidth));
    // An empty list is stored as an empty string, which reads back as no widths.
    Store().setValue(kReportGroup + QLatin1Char('/') + strReport, parts.join(QLatin1Char(' ')));
}

MainWindowPlacement GetMainWindowPlacement()
{
    QSettings settings = Store();
    settings.beginGroup(kMainGroup);
    MainWindowPlacement placement;
    // A missing entry reads as a null rectangle, which fails the validity test and leaves
    // normalGeometry at its default.
    const QRect rect = settings.value(QStringLiteral("Geometry")).toRect();
    // A damaged entry counts as none: the window then opens as on a first start.
    if (rect.isValid() && rect.width() < 100000 && rect.height() < 100000)
        placement.normalGeometry = rect;
    // Without entries the window opens not maximized and with the status bar shown. The bar state
    // is then empty.
    placement.maximized = settings.value(QStringLiteral("Maximized"), false).toBool();
    placement.statusBarShown = settings.value(QStringLiteral("StatusBar"), true).toBool();
    placement.barState = settings.value(QStringLiteral("Bars")).toByteArray();
    settings.endGroup();
    return placement;
}

void SetMainWindowPlacement(const MainWindowPlacement& placement)
{
    QSettings settings = Store();
    settings.beginGroup(kMainGroup);
    settings.setValue(QStringLiteral("Geometry"), placement.normalGeometry);
    settings.setValue(QStringLiteral("Maximized"), placement.maximized);
    settings.setValue(QStringLiteral("StatusBar"), placement.statusBarShown);
    settings.setValue(QStringLiteral("Bars"), placement.barState);
    settings.endGroup();
}

QSize ReportWindowRestoredSize(ReportWindowKind kind)
{
    const QSize size = Store().value(ReportKey(kind)).toSize();
    // The size must be valid, non-empty and at most 100000 on each side; otherwise an invalid
    // QSize means none is stored.
    return size.isValid() && !size.isEmpty() && size.width() <= 100000 && size.height() <= 100000 ? size : QSize();
}

void SetReportWindowRestoredSize(ReportWindowKind kind, const QSize& size)
{
    // An invalid or empty size removes the entry, so the next read gives QSize().
    if (size.isValid() && !size.isEmpty())
        Store().setValue(ReportKey(kind), size);
    else
        Store().remove(ReportKey(kind));
}

std::vector<ReportWindowKind> OpenReports(const QString& strPlanPath)
{
    QSettings settings = Store();
    std::vector<ReportWindowKind> reports;
    for (const PlanReports& entry : ReadOpenReports(settings)) {
        if (entry.strPlan != strPlanPath)
            continue;
        // Only the first entry for the plan is read. Its kinds keep their stored order, and each
        // known kind is taken once, e.g. "2 2 x" yields kind 2 once when 2 is a known kind.
        for (const QString& strKind : entry.strReports.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool bOk = false;
            const int nKind = strKind.toInt(&bOk);
            // Kinds this version does not know (a later version's) are passed over.
            for (ReportWindowKind kind : kAllReportWindowKinds)
                if (bOk && static_cast<int>(kind) == nKind &&
                    std::find(reports.begin(), reports.end(), kind) == reports.end())
                    reports.push_back(kind);
        }
        break;
    }
    return reports;
}

void SetOpenReports(const QString& strPlanPath, const std::vector<ReportWindowKind>& reports)
{
    QSettings settings = Store();
    std::vector<PlanReports> entries = ReadOpenReports(settings);
    // Any old entry for the plan is dropped first, so a plan never appears twice.
    std::erase_if(entries, [&strPlanPath](const PlanReports& entry) { return entry.strPlan == strPlanPath; });
    QStringList kinds;
    for (ReportWindowKind kind : reports)
        kinds.append(QString::number(static_cast<int>(kind)));
    // The newest first; a plan closed with no report open needs no entry.
    if (!kinds.isEmpty())
        entries.insert(entries.begin(), {strPlanPath, kinds.join(QLatin1Char(' '))});
    // Only the newest kOpenReportsKept entries remain; older plans fall off the end.
    if (entries.size() > kOpenReportsKept)
        entries.resize(kOpenReportsKept);
    // The old array is removed before writing, so a shorter list leaves no stale higher-indexed
    // entries behind.
    settings.remove(kOpenReportsArray);
    settings.beginWriteArray(kOpenReportsArray, static_cast<int>(entries.size()));
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("Plan"), entries[i].strPlan);
        settings.setValue(QStringLiteral("Reports"), entries[i].strReports);
    }
    settings.endArray();
}

void Clear()
{
    QSettings settings = Store();
    // Removing a group or array name removes everything stored under it.
    for (const QString& strKey : {kTreeWidthKey, kReportGroup, kMainGroup, kReportWindowGroup, kOpenReportsArray})
        settings.remove(strKey);
}

}  // namespace WindowSettings

}  // namespace provisio
