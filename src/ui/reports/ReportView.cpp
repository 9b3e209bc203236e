// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/AppTranslations.h"
#include "document/FileSaver.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "reports/ExportReport.h"
#include "reports/ReportRows.h"
#include "reports/ReportTouchedRows.h"
#include "ui/Prompts.h"
#include "ui/WindowSettings.h"
#include "ui/reports/ReportCellDelegate.h"
#include "ui/reports/ReportListModel.h"

namespace provisio {

namespace {

// The advance of the widest printable ASCII character in a font, kept for the
// font last asked about: the font's own maximum counts glyphs far wider than any
// letter or digit.
int WidestAsciiAdvance(const QFont& font, const QFontMetrics& fm)
{
    static QFont s_font;
    static int s_nWidest = 0;
    if (s_nWidest > 0 && font == s_font)
        return s_nWidest;
    int nWidest = 1;
    for (char ch = ' '; ch <= '~'; ++ch)
        nWidest = std::max(nWidest, fm.horizontalAdvance(QLatin1Char(ch)));
    s_font = font;
    s_nWidest = nWidest;
    return nWidest;
}

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString ReportView::ExportFilter()
{
    return tr("Tab-delimited files (*.txt)");
}

ReportView::WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

ReportView::WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

ReportView::ReportView(PlanDocument& doc, Prompts& prompts, std::unique_ptr<ReportRows> pRows, QWidget* pParent)
    : QWidget(pParent)
    , m_doc(&doc)
    , m_prompts(prompts)
    , m_rows(std::move(pRows))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_model = new ReportListModel(*m_rows, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("reportList"));
    // A screen reader names the list after its report, as the printout's title does.
    m_list->setAccessibleName(AppTranslations::CoreText(m_rows->GetPrintTitle()));
    m_list->setModel(m_model);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as high as a line of the list's font, with a little air.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->setItemDelegate(new ReportCellDelegate(m_list));

    QHeaderView* pHeader = m_list->horizontalHeader();
    pHeader->setSectionsMovable(false);
    pHeader->setStretchLastSection(false);
    pHeader->setHighlightSections(false);
    pHeader->setMinimumSectionSize(8);
    pHeader->setSectionResizeMode(QHeaderView::Interactive);
    pHeader->setSectionsClickable(m_rows->IsSortable());
    if (m_rows->IsSortable()) {
        pHeader->setSortIndicatorShown(true);
        connect(pHeader, &QHeaderView::sectionClicked, this, &ReportView::OnColumnClick);

        m_sortMenu = new QMenu(tr("&Sort"), this);
        m_sortMenu->setObjectName(QStringLiteral("menuReportSort"));
        auto* pGroup = new QActionGroup(this);
        const auto& items = m_rows->GetDefinition().m_sortMenu;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            QAction* pAction =
                m_sortMenu->addAction(AppTranslations::CoreText(items[static_cast<std::size_t>(i)].m_text));
            pAction->setObjectName(QStringLiteral("actionReportSort%1").arg(i));
            pAction->setStatusTip(AppTranslations::CoreText(items[static_cast<std::size_t>(i)].m_prompt));
            pAction->setCheckable(true);
            pGroup->addAction(pAction);
            connect(pAction, &QAction::triggered, this, [this, i] { SortBy(i); });
        }
        // No item is checked after a header click: the group may be left empty.
        pGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    // After the sort mark is set up: a header's width makes room for it.
    ApplyOpeningWidths();
    // Widths the person drags are kept when the mouse lets go of the header.
    pHeader->viewport()->installEventFilter(this);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &ReportView::OnRowDoubleClicked);
    m_layout->addWidget(m_list, 1);
    UpdateSortState();
}

ReportView::~ReportView()
{
    DetachDocument();
}

void ReportView::OnInitialUpdate()
{
    if (m_doc && !m_attached) {
        m_doc->AddView(this);
        m_attached = true;
    }
}

void ReportView::DetachDocument()
{
    if (m_doc && m_attached)
        m_doc->RemoveView(this);
    m_attached = false;
    m_doc = nullptr;
}

QWidget* ReportView::AddStrip()
{
    auto* pStrip = new QWidget(this);
    pStrip->setObjectName(QStringLiteral("reportStrip"));
    pStrip->setFixedHeight(kStripHeight);
    m_layout->insertWidget(0, pStrip);
    return pStrip;
}

QWidget* ReportView::AddStripBelow()
{
    auto* pStrip = new QWidget(this);
    pStrip->setObjectName(QStringLiteral("reportStripBelow"));
    pStrip->setFixedHeight(kStripHeight);
    m_layout->addWidget(pStrip);
    return pStrip;
}

void ReportView::ShowSelected(QLineEdit* pField, const QString& strText)
{
    pField->setText(strText);
    pField->selectAll();
    // A click that gave the focus would place the caret after this; select again
    // once it has.
    QTimer::singleShot(0, pField, [pField] {
        if (pField->hasFocus())
            pField->selectAll();
    });
}

// ---- Column widths.

QString ReportView::GetSettingsName() const
{
    return FromView(m_rows->GetExportTitle());
}

std::vector<std::size_t> ReportView::MeasuredRows() const
{
    std::vector<std::size_t> rows(std::min(m_rows->GetRowCount(), kMeasuredRows));
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r] = r;
    return rows;
}

int ReportView::FittedColumnWidth(int column) const
{
    return FittedColumnWidth(column, MeasuredRows());
}

int ReportView::FittedColumnWidth(int column, const std::vector<std::size_t>& rows, int nKnown) const
{
    const QFontMetrics fm = m_list->fontMetrics();
    const int nAverage = std::max(1, fm.averageCharWidth());
    // A cell's text keeps the style's focus margin plus one pixel clear on either
    // side, and the grid line takes one more; two pixels spare against rounding.
    const int nPadding = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1) + 1 + 2;
    const int nScaled = m_rows->GetColumn(column).m_width * nAverage / kSpecifiedAverageChar;
    const int nHeader = m_list->horizontalHeader()->sectionSizeHint(column);
    const int nCap = kMaxColumnChars * nAverage + nPadding;
    // Shaping a text is what fitting costs. A column already as wide as the cap
    // needs none; nor does a plain ASCII text too short to pass nKnown even if every
    // character were the widest ASCII character.
    const int nWidest = std::max(1, WidestAsciiAdvance(m_list->font(), fm));
    int nCells = 0;
    if (nKnown < nCap) {
        KeepAdvancesFor(fm);
        for (std::size_t r : rows) {
            const QString strCell = ReportListModel::CellText(*m_rows, r, column);
            if (strCell.isEmpty())
                continue;
            const int nFloor = std::max(nCells, nKnown);
            if (strCell.size() <= (std::max(0, nFloor - nPadding) / nWidest) &&
                std::all_of(strCell.begin(), strCell.end(), [](QChar ch) { return ch.unicode() < 0x80; }))
                continue;
            nCells = std::max(nCells, TextAdvance(fm, strCell) + nPadding);
        }
    }
    return std::max(std::min(std::max(nScaled, nCells), nCap), nHeader);
}

void ReportView::KeepAdvancesFor(const QFontMetrics& fm) const
{
    // Once per measurement rather than per text: comparing fonts compares their
    // family names.
    if (m_advanceFont != m_list->font() || m_advanceAverage != fm.averageCharWidth()) {
        m_advances.clear();
        m_advanceFont = m_list->font();
        m_advanceAverage = fm.averageCharWidth();
    }
}

int ReportView::TextAdvance(const QFontMetrics& fm, const QString& strText) const
{
    // Enough for the texts of the measured rows of every column many times over;
    // past it the kept widths start again rather than grow without end.
    constexpr qsizetype kMaxKept = 1 << 16;
    if (m_advances.size() >= kMaxKept)
        m_advances.clear();
    const auto it = m_advances.constFind(strText);
    if (it != m_advances.cend())
        return *it;
    const int nAdvance = fm.horizontalAdvance(strText);
    m_advances.insert(strText, nAdvance);
    return nAdvance;
}

QList<int> ReportView::GetColumnWidths() const
{
    QList<int> widths;
    for (int c = 0; c < m_rows->GetColumnCount(); ++c)
        widths.append(m_list->horizontalHeader()->sectionSize(c));
    return widths;
}

int ReportView::WantedWidth() const
{
    // The columns, the list's frame and room for a vertical scroll bar should the
    // rows need one; the strip above the list asks for its own width.
    const int nList = m_list->horizontalHeader()->length() + 2 * m_list->frameWidth() +
                      m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    return std::max(nList, m_layout->sizeHint().width());
}

void ReportView::ApplyOpeningWidths()
{
    const QList<int> kept = WindowSettings::ReportColumnWidths(GetSettingsName());
    const bool bKept = kept.size() == m_rows->GetColumnCount();
    QHeaderView* pHeader = m_list->horizontalHeader();
    for (int c = 0; c < m_rows->GetColumnCount(); ++c)
        pHeader->resizeSection(c, bKept ? kept[c] : FittedColumnWidth(c));
    m_keptWidths = GetColumnWidths();
    m_personSized = bKept;
}

void ReportView::WidenColumnsToFit(const std::vector<std::size_t>& rows)
{
    // New rows (other months, another amount) may hold longer texts; columns the
    // person never sized grow to them, and never shrink under the person's eyes.
    if (m_personSized || rows.empty())
        return;
    QHeaderView* pHeader = m_list->horizontalHeader();
    for (int c = 0; c < m_rows->GetColumnCount(); ++c) {
        const int nFitted = FittedColumnWidth(c, rows, pHeader->sectionSize(c));
        if (nFitted > pHeader->sectionSize(c))
            pHeader->resizeSection(c, nFitted);
    }
    m_keptWidths = GetColumnWidths();
}

bool ReportView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_list->horizontalHeader()->viewport() && pEvent->type() == QEvent::MouseButtonRelease) {
        // A drag (or a double-click on a border) is over: the widths it left are kept
        // for the next time this report opens.
        const QList<int> widths = GetColumnWidths();
        if (widths != m_keptWidths) {
            m_keptWidths = widths;
            m_personSized = true;
            WindowSettings::SetReportColumnWidths(GetSettingsName(), widths);
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void ReportView::OnUpdate(DocumentView*, const UpdateHint* pHint)
{
    if (ReportRows::RebuildsOn(pHint)) {
        // Only the rows the change concerns move; the list keeps its place.
        const int nScroll = m_list->verticalScrollBar() ? m_list->verticalScrollBar()->value() : 0;
        ReportTouchedRows touched(m_model, kMeasuredRows);
        m_rows->Follow(pHint, &touched);
        // The columns grow to the texts the list had not shown among its first rows.
        WidenColumnsToFit(touched.WasReset() ? MeasuredRows() : touched.GetRows());
        if (m_list->verticalScrollBar())
            m_list->verticalScrollBar()->setValue(nScroll);
        OnRowsChanged();
    } else if (!pHint)
        m_list->viewport()->update();
}

void ReportView::ChangeRows(const std::function<void()>& change)
{
    // A rebuild keeps the list where it was scrolled to, as far as the rows allow.
    const int nScroll = m_list->verticalScrollBar() ? m_list->verticalScrollBar()->value() : 0;
    m_model->Change(change);
    WidenColumnsToFit(MeasuredRows());
    if (m_list->verticalScrollBar())
        m_list->verticalScrollBar()->setValue(nScroll);
    UpdateSortState();
    m_list->viewport()->update();
    OnRowsChanged();
}

void ReportView::ShowInsteadOfList(QWidget* pWidget)
{
    m_list->hide();
    m_layout->addWidget(pWidget, 1);
}

// ---- Order.

QMenu* ReportView::GetSortMenu()
{
    UpdateSortState();
    return m_sortMenu;
}

void ReportView::UpdateSortState()
{
    if (!m_rows->IsSortable())
        return;
    if (m_sortMenu) {
        const QList<QAction*> actions = m_sortMenu->actions();
        for (int i = 0; i < actions.size(); ++i)
            actions[i]->setChecked(i == m_rows->GetMenuSort());
    }
    const auto& keys = m_rows->GetSortKeys().GetKeys();
    QHeaderView* pHeader = m_list->horizontalHeader();
    if (!keys.empty())
        pHeader->setSortIndicator(keys.front().m_key,
                                  keys.front().m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        pHeader->setSortIndicator(-1, Qt::AscendingOrder);
}

void ReportView::SortBy(int index)
{
    if (!m_rows->IsSortable() || index < 0 || index >= m_rows->GetSortMenuCount())
        return;
    {
        WaitCursor wait;
        ChangeRows([this, index] { m_rows->SortBy(index); });
    }
    emit OrderChanged();
}

void ReportView::OnColumnClick(int column)
{
    if (!m_rows->IsSortable() || column < 0 || column >= m_rows->GetColumnCount())
        return;
    RefreshControls();
    {
        WaitCursor wait;
        ChangeRows([this, column] { m_rows->OnColumnClick(column); });
    }
    emit OrderChanged();
}

QString ReportView::GetStatusText() const
{
    // The core's "Sorted: " text, worded in the language in use.
    if (!m_rows->IsSortable())
        return {};
    QStringList names;
    const ReportSortKeys& keys = m_rows->GetSortKeys();
    for (const ReportSortKey& key : keys.GetKeys())
        names.push_back(AppTranslations::CoreText(keys.GetKeyName(key.m_key)));
    return tr("Sorted: %1").arg(names.join(QStringLiteral(", ")));
}

// ---- Double-click.

void ReportView::OnRowDoubleClicked()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (selected.isEmpty() || !m_doc)
        return;
    const auto first = std::min_element(selected.begin(), selected.end(),
                                        [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const std::int32_t id = m_rows->GetRowId(static_cast<std::size_t>(first->row()));
    // No sender: every view hears it; the pantry windows come forward and select it.
    m_doc->UpdateAllViews(nullptr, HintType::Select, id);
}

// ---- Export.

void ReportView::OnFileExport()
{
    const QString strPath = AskExportPath(FromView(m_rows->GetExportFileName()), ExportFilter(), QStringLiteral("txt"));
    if (!strPath.isEmpty())
        WriteExport(strPath);
}

QString ReportView::AskExportPath(const QString& strProposed, const QString& strFilter, const QString& strSuffix)
{
    QString strPath = m_prompts.GetSaveFileName(this, strProposed, strFilter);
    if (strPath.isEmpty())
        return {};
    if (QFileInfo(strPath).suffix().isEmpty()) {
        // The dialog confirmed the name as typed; the name with the extension added
        // may be another file that exists.
        strPath += QLatin1Char('.') + strSuffix;
        if (QFileInfo::exists(strPath) &&
            !m_prompts.AskYesNo(
                this, tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(strPath).fileName()), true))
            return {};
    }
    return strPath;
}

bool ReportView::WriteExport(const QString& strPath)
{
    std::string strReason;
    if (ExportReport::WriteFile(*m_rows, strPath.toStdString(), strReason))
        return true;
    m_prompts.ShowError(
        this, strReason.empty() ? tr("%1: cannot be written").arg(strPath) : QString::fromStdString(strReason));
    return false;
}

bool ReportView::WriteExportOrPicture(const QString& strPath, const std::function<QByteArray(bool bSvg)>& picture)
{
    const QString strSuffix = QFileInfo(strPath).suffix().toLower();
    if (strSuffix != QLatin1String("png") && strSuffix != QLatin1String("svg"))
        return WriteExport(strPath);
    const QByteArray bytes = picture(strSuffix == QLatin1String("svg"));
    std::string strReason;
    if (bytes.isEmpty() ||
        !FileSaver::Save(strPath.toStdString(), std::string_view(bytes.constData(), bytes.size()), strReason)) {
        m_prompts.ShowError(
            this, strReason.empty() ? tr("%1: cannot be written").arg(strPath) : QString::fromStdString(strReason));
        return false;
    }
    return true;
}

// ---- Printing.

int ReportView::Print(QPrinter& printer)
{
    m_printer.Prepare(*m_list->horizontalHeader(), *m_rows, AppTranslations::CoreText(m_rows->GetPrintTitle()),
                      QString::fromStdString(m_rows->GetPrintSubtitle()),
                      m_rows->GetPrintFooter().empty() ? QString() : GetStatusText(), GetPrintHeading());
    return m_printer.Print(printer);
}

QString ReportView::GetPrintHeading() const
{
    return QString::fromStdString(m_rows->GetPrintHeading());
}

int ReportView::PrintToPdf(const QString& strPath)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPrinter::SetDefaultMargins(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPath);
    return Print(printer);
}

void ReportView::ReportPrintFailure(const QPrinter& printer)
{
    const QString strFile = printer.outputFileName();
    m_prompts.ShowError(this, strFile.isEmpty()
                                  ? tr("The report could not be printed on %1.").arg(printer.printerName())
                                  : tr("%1: cannot be written").arg(strFile));
}

void ReportView::OnFilePrint(QPrinter& printer)
{
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print"));
    if (m_prompts.RunModal(dialog) != QDialog::Accepted)
        return;
    const int nPages = Print(printer);
    // A page range chosen for this job does not carry over to the next one.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (nPages < 0)
        ReportPrintFailure(printer);
}

void ReportView::OnFilePrintDirect(QPrinter& printer)
{
    if (Print(printer) < 0)
        ReportPrintFailure(printer);
}

void ReportView::OnFilePrintPreview(QPrinter& printer)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Preview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pPrinter) { Print(*pPrinter); });
    m_prompts.RunModal(dialog);
}

QString ReportView::GetRowsText() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        for (int r = 0; r < m_model->rowCount(); ++r)
            rows.push_back(r);
    // A tab or a line break inside a cell would start a new cell or row in the spreadsheet.
    const auto Cell = [](QString strText) {
        for (QChar& c : strText)
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
        return strText;
    };
    // The tick boxes are for the window and the paper, as in the export.
    std::vector<int> columns;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (c != m_rows->GetTickColumn())
            columns.push_back(c);
    QStringList lines;
    QStringList cells;
    for (const int c : columns)
        cells.append(Cell(m_model->headerData(c, Qt::Horizontal).toString()));
    lines.append(cells.join(QLatin1Char('\t')));
    for (const int r : rows) {
        cells.clear();
        for (const int c : columns)
            cells.append(Cell(m_model->data(m_model->index(r, c)).toString()));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ReportView::CopyRows() const
{
    QGuiApplication::clipboard()->setText(GetRowsText());
}

}  // namespace provisio
