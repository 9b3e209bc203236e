// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportPrinter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Clock.h"
#include "reports/ReportCells.h"
#include "reports/ReportRows.h"
#include "ui/reports/ReportListModel.h"

namespace {

QRect ToQRect(const PrintRect& r)
{
    return QRect(QPoint(r.m_nLeft, r.m_nTop), QPoint(r.m_nRight - 1, r.m_nBottom - 1));
}

ReportAlign AlignOfHeader(const QHeaderView& header, int logical)
{
    const QVariant value = header.model() ? header.model()->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole)
                                          : QVariant();
    const auto align = Qt::Alignment(value.toInt());
    if (align & Qt::AlignRight)
        return ReportAlign::Right;
    if (align & Qt::AlignHCenter)
        return ReportAlign::Center;
    return ReportAlign::Left;
}

// One line, clipped to its rectangle; "&" is printed as it is.
void DrawLine(QPainter& painter, const QRect& rect, Qt::Alignment align, const QString& strText)
{
    if (rect.width() <= 0 || rect.height() <= 0 || strText.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, static_cast<int>(align) | Qt::TextSingleLine, strText);
    painter.restore();
}

// A table cell: one line, ended with "…" where its column is too narrow for it,
// rather than cut through a letter.
void DrawCell(QPainter& painter, const QRect& rect, Qt::Alignment align, const QString& strText)
{
    if (rect.width() <= 0 || strText.isEmpty())
        return;
    const QFontMetrics fm(painter.font(), painter.device());
    DrawLine(painter, rect, align, fm.elidedText(strText, Qt::ElideRight, rect.width()));
}

} // namespace

ReportPrinter::~ReportPrinter() = default;

QFont ReportPrinter::BodyFont()
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont ReportPrinter::TitleFont()
{
    // Without Arial Black, the heaviest weight of Arial's stand-in is closest.
    QFont font(QStringLiteral("Arial Black"), 12, QFont::Black);
    font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Archivo Black"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void ReportPrinter::SetDefaultMargins(QPrinter& printer)
{
    printer.setPageMargins(QMarginsF(kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm),
                           QPageLayout::Millimeter);
}

void ReportPrinter::Prepare(const QHeaderView& header, const ReportRows& rows, const QString& strTitle,
                            const QString& strSubtitle, const QString& strFooter)
{
    m_pRows = &rows;
    m_strTitle = strTitle;
    m_strSubtitle = strSubtitle;
    m_strFooter = strFooter;
    std::vector<PrintColumn> columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (logical < 0 || header.isSectionHidden(logical))
            continue;
        const QString strHeader = header.model() ? header.model()->headerData(logical, Qt::Horizontal).toString() : QString();
        columns.push_back({header.sectionSize(logical), strHeader.toStdString(), logical, AlignOfHeader(header, logical)});
    }
    m_layout.Prepare(std::move(columns));
}

std::vector<QStringList> ReportPrinter::WidestTexts() const
{
    // Measured once in the nominal font; a smaller size of the same face keeps the
    // order of widths but for hinting, which a few runners-up more make up for.
    constexpr int kKept = 8;
    const QFontMetrics fm(BodyFont());
    const std::vector<PrintColumn>& columns = m_layout.GetCapturedColumns();
    std::vector<QStringList> texts(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        texts[c].append(QString::fromStdString(columns[c].m_strHeader));
        if (!m_pRows)
            continue;
        std::vector<std::pair<int, QString>> cells;
        for (std::size_t row = 0; row < m_pRows->GetRowCount(); ++row) {
            QString strCell = ReportListModel::CellText(*m_pRows, row, columns[c].m_nSource);
            if (std::any_of(cells.begin(), cells.end(), [&](const auto& cell) { return cell.second == strCell; }))
                continue;
            const int nWidth = fm.horizontalAdvance(strCell);
            cells.emplace_back(nWidth, std::move(strCell));
            std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            if (cells.size() > kKept)
                cells.pop_back();
        }
        for (auto& cell : cells)
            texts[c].append(std::move(cell.second));
    }
    return texts;
}

void ReportPrinter::BeginPrinting(QPainter& painter, const QRect& drawRect)
{
    QPaintDevice* pDevice = painter.device();
    const PrintRect rect{drawRect.left(), drawRect.top(), drawRect.left() + drawRect.width(),
                         drawRect.top() + drawRect.height()};
    const std::size_t nRows = m_pRows ? m_pRows->GetRowCount() : 0;
    const std::vector<QStringList> texts = WidestTexts();

    // Point sizes are resolved against the painter's device: nominal size on paper.
    m_pTitleFont = std::make_unique<QFont>(TitleFont(), pDevice);
    const int nTitleHeight = QFontMetrics(*m_pTitleFont, pDevice).height();
    // The body font steps down from its nominal size until every column holds its
    // widest text; a text wider than about forty characters is cut rather than
    // shrinking the whole page for it.
    QFont body = BodyFont();
    const double dNominal = body.pointSizeF();
    for (double dSize = dNominal;; dSize -= kBodyFontStep) {
        body.setPointSizeF(dSize);
        m_pBodyFont = std::make_unique<QFont>(body, pDevice);
        const QFontMetricsF fm(*m_pBodyFont, pDevice);
        const double dCap = kMaxPrintedChars * std::max(fm.averageCharWidth(), 1.0);
        std::vector<int> widths;
        for (const QStringList& column : texts) {
            double dWidest = 0;
            for (const QString& strText : column)
                dWidest = std::max(dWidest, fm.horizontalAdvance(strText));
            // Whole units, rounded up: a text is elided when its column is a fraction short.
            widths.push_back(static_cast<int>(std::ceil(std::min(dWidest, dCap))));
        }
        m_layout.BeginJob(rect, nTitleHeight, QFontMetrics(*m_pBodyFont, pDevice).height(), nRows,
                          pDevice->logicalDpiX(), widths);
        m_dBodyPoints = dSize;
        if (m_layout.TextsFit() || dSize - kBodyFontStep < kSmallestBodyPoints - 0.001)
            break;
    }
}

void ReportPrinter::PrintPage(QPainter& painter, int nPage)
{
    if (!m_pBodyFont || !m_pTitleFont || !m_layout.IsJobStarted())
        return;
    const PrintPageLayout page = m_layout.LayoutPage(nPage);
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);

    const QRect titleBand = ToQRect(page.m_titleBand);
    painter.setFont(*m_pTitleFont);
    DrawLine(painter, titleBand, Qt::AlignHCenter | Qt::AlignTop, m_strTitle);

    painter.setFont(*m_pBodyFont);
    DrawLine(painter, titleBand, Qt::AlignLeft | Qt::AlignBottom, m_strSubtitle);
    DrawLine(painter, titleBand, Qt::AlignRight | Qt::AlignBottom,
             QString::fromStdString(ReportShortDateText(Clock::Now())));

    const QRect footerBand = ToQRect(page.m_footerBand);
    DrawLine(painter, footerBand, Qt::AlignRight | Qt::AlignTop, QCoreApplication::translate("ReportPrinter", "Page %1").arg(nPage));
    DrawLine(painter, footerBand, Qt::AlignLeft | Qt::AlignTop, m_strFooter);

    // The frame: one device unit wide, along the inside of its rectangle.
    const PrintRect& f = page.m_frame;
    painter.drawRect(QRect(QPoint(f.m_nLeft, f.m_nTop), QPoint(f.m_nRight - 1, f.m_nBottom - 1)));

    const std::vector<PrintColumn>& columns = m_layout.GetColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const PrintLine& line = page.m_columnLines[c];
        painter.drawLine(line.m_nX1, line.m_nY1, line.m_nX2, line.m_nY2);
        DrawCell(painter, ToQRect(page.m_headerRects[c]), Qt::AlignHCenter | Qt::AlignTop,
                 QString::fromStdString(columns[c].m_strHeader));
    }
    painter.drawLine(page.m_headerRule.m_nX1, page.m_headerRule.m_nY1, page.m_headerRule.m_nX2, page.m_headerRule.m_nY2);

    if (m_pRows) {
        for (std::size_t k = 0; k < page.m_nRowCount; ++k) {
            const std::size_t row = page.m_nFirstRow + k;
            for (std::size_t c = 0; c < columns.size(); ++c)
                DrawCell(painter, ToQRect(page.CellRect(k, c)), ReportListModel::AlignmentOf(columns[c].m_align) | Qt::AlignTop,
                         ReportListModel::CellText(*m_pRows, row, columns[c].m_nSource));
        }
    }
    painter.restore();
}

void ReportPrinter::EndPrinting()
{
    m_pBodyFont.reset();
    m_pTitleFont.reset();
}

int ReportPrinter::Print(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    // The painter's origin is the top left of the printable area.
    BeginPrinting(painter, QRect(0, 0, printer.width(), printer.height()));
    const bool bRange = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int nFirst = bRange ? printer.fromPage() : 1;
    const int nLast = bRange && printer.toPage() > 0 ? printer.toPage() : m_layout.GetPageCount();
    int nPrinted = 0;
    for (int nPage = nFirst; nPage <= nLast && m_layout.HasPage(nPage); ++nPage) {
        if (nPrinted > 0 && !printer.newPage())
            break;
        PrintPage(painter, nPage);
        ++nPrinted;
    }
    EndPrinting();
    painter.end();
    return nPrinted;
}
