// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ForecastView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "desktop/CurrencyDisplay.h"
#include "reports/ForecastRows.h"

namespace provisio {

// The rows handed to ReportView are a ForecastRows, and this constructor is what makes that so.
// GetForecastRows and the combo box's slot cast Rows() back to that type on the strength of it.
ForecastView::ForecastView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<ForecastRows>(doc), pParent)
{
    setObjectName(QStringLiteral("forecastView"));
    QWidget* pStrip = AddStrip();
    auto* pLayout = new QHBoxLayout(pStrip);
    pLayout->setContentsMargins(8, 3, 8, 3);
    m_headline = new QLabel(pStrip);
    m_headline->setObjectName(QStringLiteral("forecastHeadline"));
    // The headline is set as plain text, so the formatted amount and the translated sentence are
    // shown exactly as they are.
    m_headline->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_headline, 1);
    auto* pLabel = new QLabel(tr("Daily use:"), pStrip);
    m_dailyUseChoice = new QComboBox(pStrip);
    m_dailyUseChoice->setObjectName(QStringLiteral("dailyUseChoice"));
    m_dailyUseChoice->addItem(tr("as planned"));
    m_dailyUseChoice->addItem(tr("as eaten in the last 3 months"));
    pLabel->setBuddy(m_dailyUseChoice);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_dailyUseChoice);
    // Index 1 is the second item added, "as eaten in the last 3 months". Any other index means as
    // planned. The switch runs inside ChangeRows rather than on the rows directly.
    connect(m_dailyUseChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { ChangeRows([&] { static_cast<ForecastRows&>(Rows()).SetAsEaten(index == 1); }); });
    // The headline is made only after the base constructor has built the rows, so it is filled
    // once here. Later changes reach it through the override.
    OnRowsChanged();
}

const ForecastRows& ForecastView::GetForecastRows() const
{
    return static_cast<const ForecastRows&>(GetRows());
}

void ForecastView::OnRowsChanged()
{
    // The label is null until the constructor has made it, so a call before then does nothing. The
    // total is taken as cents and shown in dollar style.
    if (m_headline)
        m_headline->setText(
            tr("If you lived on your storage from today, eating what expires first, this would spoil: %1")
                .arg(CurrencyDisplay::Format(Money::FromCents(GetForecastRows().GetTotalValue()),
                                             Money::Style::Dollar)));
}

}  // namespace provisio
