// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the person arranged in the windows and expects to find again next time:
// the main window's place and bars, the width of the catalog tree's pane, the
// widths of the report columns, how each report window was left, and which report
// windows were open on each plan. Kept in the per-user settings store beside the
// recent-file list.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "document/ReportWindowKind.h"

namespace provisio {

namespace WindowSettings {

// The catalog tree pane's width in pixels, or 0 when the person never set one.
int CatalogTreeWidth();
void SetCatalogTreeWidth(int nWidth);

// The column widths the person gave a report (named by its title), left to right
// by column index; empty when none were kept.
QList<int> ReportColumnWidths(const QString& strReport);
void SetReportColumnWidths(const QString& strReport, const QList<int>& widths);

// The main window as it was last closed: its place when not maximized (null when
// never kept), whether it was maximized, and its bars (QMainWindow::saveState).
struct MainWindowPlacement {
    QRect normalGeometry;
    bool maximized = false;
    bool statusBarShown = true;
    QByteArray barState;
};
MainWindowPlacement GetMainWindowPlacement();
void SetMainWindowPlacement(const MainWindowPlacement& placement);

// How the person left a report window of this kind: a window they took out of its
// maximized state comes back restored at the size they gave it. A null size means
// the window keeps opening maximized.
QSize ReportWindowRestoredSize(ReportWindowKind kind);
void SetReportWindowRestoredSize(ReportWindowKind kind, const QSize& size);

// The report windows that were open on the plan of that file when it was last
// closed, in the order they are to be opened again (the one to end up in front
// last). Plans other than the few most recent ones are forgotten.
std::vector<ReportWindowKind> OpenReports(const QString& strPlanPath);
void SetOpenReports(const QString& strPlanPath, const std::vector<ReportWindowKind>& reports);

// Forgets everything above (a fresh start, and tests).
void Clear();

}  // namespace WindowSettings

}  // namespace provisio
