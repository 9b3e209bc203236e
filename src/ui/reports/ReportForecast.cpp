// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportForecast.h"

#include <QHBoxLayout>
#include <QLabel>

#include "reports/ReportCells.h"
#include "reports/ReportForecastRows.h"

ReportForecast::ReportForecast(CPvoDoc& doc, CPrompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<ReportForecastRows>(doc), pParent)
{
    setObjectName(QStringLiteral("forecastView"));
    // The strip above the list holds only the headline.
    QWidget* pStrip = AddStrip();
    auto* pLayout = new QHBoxLayout(pStrip);
    pLayout->setContentsMargins(8, 3, 8, 3);
    m_pHeadline = new QLabel(pStrip);
    m_pHeadline->setObjectName(QStringLiteral("forecastHeadline"));
    // Plain text, so the sentence is never read as markup.
    m_pHeadline->setTextFormat(Qt::PlainText);
    // A stretch of 1 lets the headline take the strip's whole width.
    pLayout->addWidget(m_pHeadline, 1);
    OnRowsChanged();
}

const ReportForecastRows& ReportForecast::GetForecastRows() const
{
    // The cast holds because the constructor gave the base a ReportForecastRows.
    return static_cast<const ReportForecastRows&>(GetRows());
}

void ReportForecast::OnRowsChanged()
{
    // Called before the label exists too, so it checks m_pHeadline; the total is given in the
    // export's dollar form.
    if (m_pHeadline)
        m_pHeadline->setText(tr("If you lived on your storage from today, eating what expires first, this would spoil: %1")
                                 .arg(QString::fromStdString(ReportDollarText(GetForecastRows().GetTotalValue()))));
}
