// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Progress window's view: the chart of how complete the whole plan and each
// aisle is, following every change. A click on an aisle's bar selects that aisle in
// the pantry windows. It prints the chart on as many pages as it needs, and File >
// Export writes a PNG or SVG picture of it or its figures as tab-delimited text,
// by the extension of the file chosen.

#include "ui/reports/ReportView.h"

class QScrollArea;

namespace provisio {

class ProgressChart;
class ProgressRows;

class ProgressView : public ReportView {
    Q_OBJECT
public:
    // The filter of the export's save dialog: the pictures first, then the text.
    static QString ProgressExportFilter();

    ProgressView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);

    ProgressChart* GetChart() const { return m_chart; }
    const ProgressRows& GetProgressRows() const;

    void OnFileExport() override;
    int Print(QPrinter& printer) override;
    // Writes the export to strPath: a PNG picture for ".png", an SVG picture for
    // ".svg" (either case), the tab-delimited text for any other name. A failure is
    // reported; returns whether the file was written.
    bool ExportTo(const QString& strPath);

protected:
    void OnRowsChanged() override;

private:
    void OnAisleClicked(std::int32_t nAisleID);

    QScrollArea* m_scroll = nullptr;
    ProgressChart* m_chart = nullptr;
};

}  // namespace provisio
