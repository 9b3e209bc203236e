// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the person arranged in the windows and expects to find again next time:
// the width of the catalog tree's pane, the widths of the report columns. Kept in
// the per-user settings store beside the recent-file list.

#include <QList>
#include <QString>

namespace provisio {

namespace WindowSettings {

// The catalog tree pane's width in pixels, or 0 when the person never set one.
int CatalogTreeWidth();
void SetCatalogTreeWidth(int nWidth);

// The column widths the person gave a report (named by its title), left to right
// by column index; empty when none were kept.
QList<int> ReportColumnWidths(const QString& strReport);
void SetReportColumnWidths(const QString& strReport, const QList<int>& widths);

// Forgets everything above (a fresh start, and tests).
void Clear();

}  // namespace WindowSettings

}  // namespace provisio
