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

#include "desktop/LocaleFormat.h"
#include "model/Clock.h"
#include "reports/ReportRows.h"
#include "ui/reports/ReportListModel.h"

namespace provisio {

namespace {

QRect ToQRect(const PrintRect& r)
{
    return QRect(QPoint(r.m_left, r.m_top), QPoint(r.m_right - 1, r.m_bottom - 1));
}

ReportAlign AlignOfHeader(const QHeaderView& header, int logical)
{
    const QVariant value =
        header.model() ? header.model()->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole) : QVariant();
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

// An empty box to tick off by hand, as high as most of a line, at the cell's centre.
void DrawTickBox(QPainter& painter, const QRect& rect)
{
    const int nSide = std::min(rect.width(), rect.height()) * 3 / 4;
    if (nSide <= 0)
        return;
    painter.drawRect(QRect(rect.center().x() - nSide / 2, rect.top() + (rect.height() - nSide) / 2, nSide, nSide));
}

}  // namespace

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
                            const QString& strSubtitle, const QString& strFooter, const QString& strHeading)
{
    m_rows = &rows;
    m_title = strTitle;
    m_subtitle = strSubtitle;
    m_footer = strFooter;
    m_heading = strHeading;
    std::vector<PrintColumn> columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (logical < 0 || header.isSectionHidden(logical))
            continue;
        const QString strHeader =
            header.model() ? header.model()->headerData(logical, Qt::Horizontal).toString() : QString();
        columns.push_back(
            {header.sectionSize(logical), strHeader.toStdString(), logical, AlignOfHeader(header, logical)});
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
        texts[c].append(QString::fromStdString(columns[c].m_header));
        if (!m_rows)
            continue;
        std::vector<std::pair<int, QString>> cells;
        for (std::size_t row = 0; row < m_rows->GetRowCount(); ++row) {
            QString strCell = ReportListModel::CellText(*m_rows, row, columns[c].m_source);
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
    const std::size_t nRows = m_rows ? m_rows->GetRowCount() : 0;
    const std::vector<QStringList> texts = WidestTexts();

    // Point sizes are resolved against the painter's device: nominal size on paper.
    m_titleFont = std::make_unique<QFont>(TitleFont(), pDevice);
    const int nTitleHeight = QFontMetrics(*m_titleFont, pDevice).height();
    // The body font steps down from its nominal size until every column holds its
    // widest text; a text wider than about forty characters is cut rather than
    // shrinking the whole page for it.
    QFont body = BodyFont();
    const double dNominal = body.pointSizeF();
    for (double dSize = dNominal;; dSize -= kBodyFontStep) {
        body.setPointSizeF(dSize);
        m_bodyFont = std::make_unique<QFont>(body, pDevice);
        const QFontMetricsF fm(*m_bodyFont, pDevice);
        const double dCap = kMaxPrintedChars * std::max(fm.averageCharWidth(), 1.0);
        std::vector<int> widths;
        for (const QStringList& column : texts) {
            double dWidest = 0;
            for (const QString& strText : column)
                dWidest = std::max(dWidest, fm.horizontalAdvance(strText));
            // Whole units, rounded up: a text is elided when its column is a fraction short.
            widths.push_back(static_cast<int>(std::ceil(std::min(dWidest, dCap))));
        }
        const int nBodyHeight = QFontMetrics(*m_bodyFont, pDevice).height();
        // A heading takes a line of the body font under the title, in the title band.
        m_layout.BeginJob(rect, nTitleHeight + (m_heading.isEmpty() ? 0 : nBodyHeight), nBodyHeight, nRows,
                          pDevice->logicalDpiX(), widths);
        m_bodyPoints = dSize;
        if (m_layout.TextsFit() || dSize - kBodyFontStep < kSmallestBodyPoints - 0.001)
            break;
    }
}

void ReportPrinter::PrintPage(QPainter& painter, int nPage)
{
    if (!m_bodyFont || !m_titleFont || !m_layout.IsJobStarted())
        return;
    const PrintPageLayout page = m_layout.LayoutPage(nPage);
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);

    const QRect titleBand = ToQRect(page.m_titleBand);
    painter.setFont(*m_titleFont);
    DrawLine(painter, titleBand, Qt::AlignHCenter | Qt::AlignTop, m_title);

    painter.setFont(*m_bodyFont);
    DrawLine(painter, titleBand, Qt::AlignLeft | Qt::AlignBottom, m_subtitle);
    DrawLine(painter, titleBand, Qt::AlignRight | Qt::AlignBottom, LocaleFormat::DateText(Clock::Now()));
    DrawLine(painter, titleBand, Qt::AlignHCenter | Qt::AlignBottom, m_heading);

    const QRect footerBand = ToQRect(page.m_footerBand);
    DrawLine(painter, footerBand, Qt::AlignRight | Qt::AlignTop,
             QCoreApplication::translate("ReportPrinter", "Page %1").arg(nPage));
    DrawLine(painter, footerBand, Qt::AlignLeft | Qt::AlignTop, m_footer);

    // The frame: one device unit wide, along the inside of its rectangle.
    const PrintRect& f = page.m_frame;
    painter.drawRect(QRect(QPoint(f.m_left, f.m_top), QPoint(f.m_right - 1, f.m_bottom - 1)));

    const std::vector<PrintColumn>& columns = m_layout.GetColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const PrintLine& line = page.m_columnLines[c];
        painter.drawLine(line.m_x1, line.m_y1, line.m_x2, line.m_y2);
        DrawCell(painter, ToQRect(page.m_headerRects[c]), Qt::AlignHCenter | Qt::AlignTop,
                 QString::fromStdString(columns[c].m_header));
    }
    painter.drawLine(page.m_headerRule.m_x1, page.m_headerRule.m_y1, page.m_headerRule.m_x2, page.m_headerRule.m_y2);

    if (m_rows) {
        for (std::size_t k = 0; k < page.m_rowCount; ++k) {
            const std::size_t row = page.m_firstRow + k;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const QRect cell = ToQRect(page.CellRect(k, c));
                if (columns[c].m_source == m_rows->GetTickColumn()) {
                    DrawTickBox(painter, cell);
                    continue;
                }
                DrawCell(painter, cell, ReportListModel::AlignmentOf(columns[c].m_align) | Qt::AlignTop,
                         ReportListModel::CellText(*m_rows, row, columns[c].m_source));
            }
        }
    }
    painter.restore();
}

void ReportPrinter::EndPrinting()
{
    m_bodyFont.reset();
    m_titleFont.reset();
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

}  // namespace provisio
