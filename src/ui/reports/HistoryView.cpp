// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/HistoryView.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "document/FileSaver.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "reports/HistoryRows.h"
#include "ui/Prompts.h"
#include "ui/reports/HistoryChart.h"

namespace provisio {

// The rows handed to ReportView are a HistoryRows. GetHistoryRows and MutableRows rely on that
// when they cast Rows() back.
HistoryView::HistoryView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<HistoryRows>(doc), pParent)
{
    setObjectName(QStringLiteral("historyView"));
    QWidget* pStrip = AddStrip();
    auto* pLayout = new QHBoxLayout(pStrip);
    pLayout->setContentsMargins(8, 3, 8, 3);
    pLayout->setSpacing(8);
    m_filterBox = new QLineEdit(pStrip);
    m_filterBox->setObjectName(QStringLiteral("historyFilter"));
    m_filterBox->setClearButtonEnabled(true);
    m_fromBox = new QLineEdit(pStrip);
    m_fromBox->setObjectName(QStringLiteral("historyFrom"));
    m_toBox = new QLineEdit(pStrip);
    m_toBox->setObjectName(QStringLiteral("historyTo"));
    // Both day boxes get one fixed width: the text of a date with two-digit day and month, plus
    // one digit and 16 pixels. That fits a date in whatever format the locale uses.
    const int nDateWidth = m_fromBox->fontMetrics().horizontalAdvance(
                               LocaleFormat::DateText(Date::FromYmd(2028, 12, 28)) + QLatin1Char('0')) +
                           16;
    m_fromBox->setFixedWidth(nDateWidth);
    m_toBox->setFixedWidth(nDateWidth);
    m_deleteButton = new QPushButton(tr("&Delete Row"), pStrip);
    m_deleteButton->setObjectName(QStringLiteral("deleteHistoryRow"));
    // Auto-default is off, so the button is not given the default-button role.
    m_deleteButton->setAutoDefault(false);
    auto addLabel = [&](const QString& text, QWidget* pBuddy) {
        auto* pLabel = new QLabel(text, pStrip);
        pLabel->setBuddy(pBuddy);
        pLayout->addWidget(pLabel);
        pLayout->addWidget(pBuddy);
    };
    addLabel(tr("F&ind:"), m_filterBox);
    addLabel(tr("F&rom:"), m_fromBox);
    addLabel(tr("T&o:"), m_toBox);
    pLayout->addStretch(1);
    pLayout->addWidget(m_deleteButton);

    QWidget* pBelow = AddStripBelow();
    // The totals and the chart need more than a strip's single line.
    pBelow->setMinimumHeight(0);
    pBelow->setMaximumHeight(QWIDGETSIZE_MAX);
    auto* pBelowLayout = new QVBoxLayout(pBelow);
    pBelowLayout->setContentsMargins(8, 3, 8, 3);
    m_totalsLabel = new QLabel(pBelow);
    m_totalsLabel->setObjectName(QStringLiteral("historyTotals"));
    m_chart = new HistoryChart(pBelow);
    pBelowLayout->addWidget(m_totalsLabel);
    pBelowLayout->addWidget(m_chart);

    // The day boxes apply only when editing finishes, so a half-typed date is never read. The find
    // box also applies on every keystroke. Its editingFinished then repeats the same filter, which
    // ApplyFilter skips.
    for (QLineEdit* pBox : {m_filterBox, m_fromBox, m_toBox})
        connect(pBox, &QLineEdit::editingFinished, this, &HistoryView::ApplyFilter);
    connect(m_filterBox, &QLineEdit::textChanged, this, &HistoryView::ApplyFilter);
    connect(m_deleteButton, &QPushButton::clicked, this, &HistoryView::OnDeleteRow);
    // This fills the totals, the chart and the button's state once, for the rows as first built.
    OnRowsChanged();
}

const HistoryRows& HistoryView::GetHistoryRows() const
{
    return static_cast<const HistoryRows&>(GetRows());
}

HistoryRows& HistoryView::MutableRows()
{
    return static_cast<HistoryRows&>(Rows());
}

void HistoryView::ApplyFilter()
{
    // Text that does not read as a date, including empty text, becomes Date::Null, which is an
    // open bound.
    auto day = [](const QLineEdit* pBox) {
        const std::optional<Date> date = LocaleFormat::ReadDate(pBox->text());
        return date ? *date : Date::Null();
    };
    const std::string text = m_filterBox->text().toStdString();
    const Date from = day(m_fromBox);
    const Date to = day(m_toBox);
    const HistoryRows& rows = GetHistoryRows();
    // When nothing differs from the rows' current filter, the rows are not rebuilt. This happens
    // when both signals of the find box fire for the same text.
    if (text == rows.GetFilterText() && from == rows.GetFrom() && to == rows.GetTo())
        return;
    ChangeRows([&] { MutableRows().SetFilter(text, from, to); });
}

void HistoryView::OnDeleteRow()
{
    // The row used is the list's current index, not its whole selection.
    const QModelIndex current = GetList()->selectionModel()->currentIndex();
    PlanDocument* pDoc = GetDocument();
    if (!current.isValid() || pDoc == nullptr)
        return;
    const auto row = static_cast<std::size_t>(current.row());
    // This guards against a current index past the rows now held.
    if (row >= GetRows().GetRowCount())
        return;
    // The shown row is translated to the event's index in the history, because the rows are
    // filtered and ordered. The document's editor does the deletion.
    pDoc->GetEditor().DeleteHistoryEvent(nullptr, GetHistoryRows().GetEventIndex(row));
}

void HistoryView::OnRowsChanged()
{
    // Nothing is filled until the constructor has made the totals label. The chart is made right
    // after it, with no row change in between.
    if (m_totalsLabel == nullptr)
        return;
    const HistoryRows::Totals& totals = GetHistoryRows().GetTotals();
    m_totalsLabel->setText(
        tr("Spent: %1   Used: %2 units   Spoiled: %3")
            .arg(CurrencyDisplay::Format(Money::FromCents(totals.m_spentCents), Money::Style::Dollar),
                 QLocale().toString(static_cast<qulonglong>(totals.m_usedUnits)),
                 CurrencyDisplay::Format(Money::FromCents(totals.m_spoiledCents), Money::Style::Dollar)));
    // The chart's months are computed from the rows against the time Clock gives now.
    m_chart->SetMonths(GetHistoryRows().GetMonths(Clock::Now()));
    // Delete Row is disabled while the filter leaves no rows.
    m_deleteButton->setEnabled(GetRows().GetRowCount() > 0);
}

void HistoryView::OnFileExport()
{
    // The offered name is History.txt and the default extension is txt. An empty path means the
    // person cancelled, and nothing is written.
    const QString strPath = AskExportPath(QStringLiteral("History.txt"),
                                          tr("Tab-delimited files (*.txt);;PNG pictures (*.png);;SVG pictures (*.svg)"),
                                          QStringLiteral("txt"));
    if (!strPath.isEmpty())
        ExportTo(strPath);
}

bool HistoryView::ExportTo(const QString& strPath)
{
    // The helper is given a callback for the picture bytes. It asks for SVG or PNG, and the SVG
    // title is the print subtitle followed by ": History".
    return WriteExportOrPicture(strPath, [this](bool bSvg) {
        return bSvg ? m_chart->ToSvg(QString::fromStdString(GetRows().GetPrintSubtitle()) + QStringLiteral(": History"))
                    : m_chart->ToPng();
    });
}

}  // namespace provisio
