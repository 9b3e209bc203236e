// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ProgressView.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>

#include "desktop/AppTranslations.h"
#include "desktop/LocaleFormat.h"
#include "document/FileSaver.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "model/Clock.h"
#include "reports/ProgressChartLayout.h"
#include "reports/ProgressRows.h"
#include "ui/Prompts.h"
#include "ui/reports/ProgressChart.h"
#include "ui/reports/ReportPrinter.h"

namespace provisio {

// The save dialog offers the two picture types ahead of the text; ExportTo decides the format from
// the extension of the name chosen, not from the filter picked.
QString ProgressView::ProgressExportFilter()
{
    return tr("PNG pictures (*.png);;SVG pictures (*.svg);;Tab-delimited files (*.txt)");
}

ProgressView::ProgressView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<ProgressRows>(doc), pParent)
{
    setObjectName(QStringLiteral("progressView"));
    // Created without a parent; setWidget below makes the scroll area its parent and owner.
    m_chart = new ProgressChart;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("progressScroll"));
    // The chart is stretched to the viewport's width, and scroll bars appear only when the
    // viewport is smaller than the chart needs.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_chart);
    // The chart itself takes the keyboard and scrolls itself into view.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Giving the view the focus hands it to the chart, so the arrow keys and Enter reach the bars.
    setFocusProxy(m_chart);
    ShowInsteadOfList(m_scroll);
    connect(m_chart, &ProgressChart::AisleClicked, this, &ProgressView::OnAisleClicked);
    // Fills the chart now that it exists; OnRowsChanged checks m_chart because a call made before
    // this point finds it still null.
    OnRowsChanged();
}

const ProgressRows& ProgressView::GetProgressRows() const
{
    // The cast holds because the constructor gave the base a ProgressRows.
    return static_cast<const ProgressRows&>(GetRows());
}

void ProgressView::OnRowsChanged()
{
    if (m_chart)
        m_chart->SetBars(GetProgressRows().GetBars());
}

void ProgressView::OnAisleClicked(std::int32_t nAisleID)
{
    // No sender: the pantry windows come forward and select the aisle.
    if (PlanDocument* pDoc = GetDocument())
        pDoc->UpdateAllViews(nullptr, HintType::Select, nAisleID);
}

void ProgressView::OnFileExport()
{
    // An empty path means the dialog was cancelled, and nothing is written.
    const QString strPath =
        AskExportPath(QStringLiteral("Progress.png"), ProgressExportFilter(), QStringLiteral("png"));
    if (!strPath.isEmpty())
        ExportTo(strPath);
}

bool ProgressView::ExportTo(const QString& strPath)
{
    // WriteExportOrPicture asks for the picture bytes only when the name ends in a picture
    // extension; the SVG's title is the plan's subtitle followed by the English word "Progress".
    return WriteExportOrPicture(strPath, [this](bool bSvg) {
        return bSvg ? m_chart->ToSvg(QString::fromStdString(GetProgressRows().GetPrintSubtitle()) +
                                     QStringLiteral(": Progress"))
                    : m_chart->ToPng();
    });
}

int ProgressView::Print(QPrinter& printer)
{
    QPainter painter;
    // -1 tells the caller that the printer could not be opened, as distinct from 0 pages printed.
    if (!painter.begin(&printer))
        return -1;
    // Fonts and metrics are taken on the printer's device, so every height below is in the
    // printer's units.
    const QFont bodyFont(ReportPrinter::BodyFont(), painter.device());
    const QFont titleFont(ReportPrinter::TitleFont(), painter.device());
    const int nTitle = QFontMetrics(titleFont, painter.device()).height();
    const int nBody = QFontMetrics(bodyFont, painter.device()).height();
    const QRect page(0, 0, printer.width(), printer.height());
    // Below the title band a free line, above the footer band three units.
    const ProgressChartLayout layout(
        {page.left(), page.top() + nTitle + nBody, page.left() + page.width(), page.top() + page.height() - nBody - 3},
        nBody + nBody / 4);
    const std::vector<ProgressBar>& bars = GetProgressRows().GetBars();
    const std::size_t perPage = layout.GetSlotsPerArea();
    const int nPages = ProgressChartLayout::PageCount(bars.size(), perPage);

    // A range is honoured only when one was asked for and starts above 0; a toPage of 0 means the
    // last page, and the end is cut to nPages. E.g. pages 2 to 9 of a 3-page chart print pages 2
    // and 3, and a start past the last page prints nothing and returns 0.
    const bool bRange = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int nFirst = bRange ? printer.fromPage() : 1;
    const int nLast = bRange && printer.toPage() > 0 ? std::min(printer.toPage(), nPages) : nPages;
    const QString strTitle = AppTranslations::CoreText(GetRows().GetPrintTitle());
    const QString strSubtitle = QString::fromStdString(GetRows().GetPrintSubtitle());
    const QString strDate = LocaleFormat::DateText(Clock::Now());
    int nPrinted = 0;
    for (int nPage = nFirst; nPage <= nLast; ++nPage) {
        // A new sheet is asked for only between pages; if the printer refuses, printing stops and
        // the count so far is returned.
        if (nPrinted > 0 && !printer.newPage())
            break;
        const QRect titleBand(page.left(), page.top(), page.width(), nTitle);
        painter.setPen(QPen(Qt::black, 0));
        painter.setFont(titleFont);
        painter.drawText(titleBand, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, strTitle);
        painter.setFont(bodyFont);
        painter.drawText(titleBand, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, strSubtitle);
        painter.drawText(titleBand, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, strDate);
        // page.bottom() is height − 1, so the footer band's last row is the page's last row.
        const QRect footerBand(page.left(), page.bottom() - nBody + 1, page.width(), nBody);
        painter.drawText(footerBand, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, tr("Page %1").arg(nPage));
        // Each page starts where the one before ended: with 20 slots a page, page 3 starts at bar
        // 40.
        const std::size_t first = static_cast<std::size_t>(nPage - 1) * perPage;
        ProgressChart::Paint(painter, layout, bars, first, perPage, ProgressChart::Labels::InUserLanguage);
        ++nPrinted;
    }
    painter.end();
    return nPrinted;
}

}  // namespace provisio
