// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The History window's view: every event of the plan's stock history, newest
// first, under a strip that filters them by a text (item or aisle) and a range of
// days; under the list the totals of the rows shown and the chart of money spent
// and thrown away per month. Delete Row takes the selected event out of the
// history (an edit with Undo). File > Export writes the rows as "History.txt", or
// the chart as a PNG or SVG picture, by the extension of the file chosen.

#include "ui/reports/ReportView.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace provisio {

class HistoryChart;
class HistoryRows;

class HistoryView : public ReportView {
    Q_OBJECT
public:
    HistoryView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);

    const HistoryRows& GetHistoryRows() const;
    HistoryChart* GetChart() const { return m_chart; }
    QLineEdit* GetFilterBox() const { return m_filterBox; }
    QLineEdit* GetFromBox() const { return m_fromBox; }
    QLineEdit* GetToBox() const { return m_toBox; }
    QLabel* GetTotalsLabel() const { return m_totalsLabel; }
    QPushButton* GetDeleteButton() const { return m_deleteButton; }

    // Applies the strip's text and days; a day box that holds no date is no bound.
    void ApplyFilter();
    // Takes the selected row's event out of the history.
    void OnDeleteRow();

    void OnFileExport() override;
    // A PNG picture of the chart for ".png", an SVG one for ".svg", the rows for
    // any other name; a failure is reported. Returns whether the file was written.
    bool ExportTo(const QString& strPath);

protected:
    void OnRowsChanged() override;

private:
    HistoryRows& MutableRows();

    QLineEdit* m_filterBox = nullptr;
    QLineEdit* m_fromBox = nullptr;
    QLineEdit* m_toBox = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QLabel* m_totalsLabel = nullptr;
    HistoryChart* m_chart = nullptr;
};

}  // namespace provisio
