// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Spoilage Forecast window's view: the purchases that would spoil if the
// household lived on its storage from today, earliest expiration first, under one
// line saying what all of it is worth. The order is fixed: no Sort menu, no
// clickable headers, no "Sorted: " text. A choice says whether each foodstuff is
// eaten as the plan says or as the history shows it was eaten lately.

#include "ui/reports/ReportView.h"

class QComboBox;
class QLabel;

namespace provisio {

class ForecastRows;

class ForecastView : public ReportView {
    Q_OBJECT
public:
    ForecastView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);

    QLabel* GetHeadline() const { return m_headline; }
    // "Daily use:" 0 as planned, 1 as eaten in the last 3 months.
    QComboBox* GetDailyUseChoice() const { return m_dailyUseChoice; }
    const ForecastRows& GetForecastRows() const;

protected:
    void OnRowsChanged() override;

private:
    QLabel* m_headline = nullptr;
    QComboBox* m_dailyUseChoice = nullptr;
};

}  // namespace provisio
