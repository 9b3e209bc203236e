// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Spoilage Forecast window's view: the purchases that would spoil if the
// household lived on its storage from today, earliest expiration first, under one
// line saying what all of it is worth. The order is fixed: no Sort menu, no
// clickable headers, no "Sorted: " text.

#include "ui/reports/ReportView.h"

class QLabel;

namespace provisio {

class ForecastRows;

class ForecastView : public ReportView {
    Q_OBJECT
public:
    ForecastView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);

    QLabel* GetHeadline() const { return m_headline; }
    const ForecastRows& GetForecastRows() const;

protected:
    void OnRowsChanged() override;

private:
    QLabel* m_headline = nullptr;
};

}  // namespace provisio
