// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportSubWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QStyle>
#include <algorithm>

#include "desktop/AppTranslations.h"
#include "document/PlanDocument.h"
#include "ui/FileIconEngine.h"
#include "ui/WindowSettings.h"
#include "ui/reports/ForecastView.h"
#include "ui/reports/HistoryView.h"
#include "ui/reports/PantryListView.h"
#include "ui/reports/ProgressView.h"
#include "ui/reports/ReportView.h"
#include "ui/reports/RotationView.h"
#include "ui/reports/ShoppingListView.h"
#include "ui/reports/ShoppingTripView.h"
#include "ui/reports/SummaryView.h"

namespace provisio {

namespace {

// The document's caption for the window ("Plan: Shopping List"), its report's
// name in the language in use.
QString Caption(ReportWindowKind kind, const std::string& strTitle)
{
    const std::string_view suffix = ReportWindowTitleSuffix(kind);
    const std::string_view separator = ": ";
    // The caption is rewritten only when the suffix begins with ": " and the title really ends
    // with it; otherwise the title is shown untouched.
    if (!suffix.starts_with(separator) || !std::string_view(strTitle).ends_with(suffix))
        return QString::fromStdString(strTitle);
    // With the title "Plan: Shopping List" and the suffix ": Shopping List", cutting the suffix's
    // length leaves "Plan", to which ": " and the translated "Shopping List" are added.
    return QString::fromStdString(strTitle.substr(0, strTitle.size() - suffix.size())) +
           QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size())) +
           AppTranslations::CoreText(suffix.substr(separator.size()));
}

}  // namespace

// The view is created, set as the widget and attached to the document before FitOpeningWidth,
// which measures the view's header against the 640-pixel starting width.
ReportSubWindow::ReportSubWindow(MainWindow& mainWindow, PlanDocument& doc, ReportWindowKind kind,
                                 const std::string& strTitle, Prompts& prompts)
    : DocumentWindow(doc)
    , m_mainWindow(mainWindow)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("reportWindow"));
    // The window is deleted by deleteLater in Close and in closeEvent instead, the latter only
    // once the close is accepted.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(FileIconEngine::Make({{":/images/provisio.png", 16}, {":/images/provisio@2x.png", 32}}));
    setWindowTitle(Caption(kind, strTitle));
    m_view = CreateView(kind, doc, prompts, this);
    setWidget(m_view);
    resize(640, 420);
    m_view->OnInitialUpdate();
    FitOpeningWidth();
    connect(m_view, &ReportView::OrderChanged, &m_mainWindow, &MainWindow::UpdateCommandStates);
    // Lets OnWindowStateChanged record maximizing and restoring for the next window of this kind.
    connect(this, &QMdiSubWindow::windowStateChanged, this, &ReportSubWindow::OnWindowStateChanged);
}

ReportSubWindow::~ReportSubWindow()
{
    // Safe to reach after Close or closeEvent: LetGoOfDocument returns at once when the document
    // pointer is already null.
    LetGoOfDocument();
}

MainWindow::ReportWindowMaker ReportSubWindow::Maker(Prompts& prompts)
{
    return [&prompts](MainWindow& mainWindow, PlanDocument& doc, ReportWindowKind kind,
                      const std::string& strTitle) -> ReportWindow* {
        // The order matters: show() triggers the first showEvent, which may maximize, and
        // ShowAsLastLeft must come after activation, because the area may maximize a newly
        // activated window.
        auto* pFrame = new ReportSubWindow(mainWindow, doc, kind, strTitle, prompts);
        mainWindow.AddDocumentWindow(pFrame);
        pFrame->show();
        mainWindow.GetMdiArea()->setActiveSubWindow(pFrame);
        pFrame->ShowAsLastLeft();
        // Activation alone leaves a view whose focus goes to a proxy (the Progress
        // chart) without the focus; a menu that closes afterwards then hands it back
        // to the window it was opened from, which becomes active again.
        pFrame->widget()->setFocus(Qt::ActiveWindowFocusReason);
        return pFrame;
    };
}

ReportView* ReportSubWindow::CreateView(ReportWindowKind kind, PlanDocument& doc, Prompts& prompts, QWidget* pParent)
{
    switch (kind) {
    case ReportWindowKind::Summary: return new SummaryView(doc, prompts, pParent);
    case ReportWindowKind::ShoppingList: return new ShoppingListView(doc, prompts, pParent);
    case ReportWindowKind::PantryList: return new PantryListView(doc, prompts, pParent);
    case ReportWindowKind::Rotation: return new RotationView(doc, prompts, pParent);
    case ReportWindowKind::Forecast: return new ForecastView(doc, prompts, pParent);
    case ReportWindowKind::Progress: return new ProgressView(doc, prompts, pParent);
    case ReportWindowKind::ShoppingTrip: return new ShoppingTripView(doc, prompts, pParent);
    case ReportWindowKind::History: return new HistoryView(doc, prompts, pParent);
    }
    // Reached only for a value outside the enumerators; a Summary view is created then.
    return new SummaryView(doc, prompts, pParent);
}

QMenu* ReportSubWindow::GetSortMenu()
{
    return m_view->GetSortMenu();
}

QString ReportSubWindow::GetSortIndicator() const
{
    return m_view->GetStatusText();
}

void ReportSubWindow::OnFileExport()
{
    // Once the document has been let go, the view is detached, so each File and Edit command does
    // nothing.
    if (GetDocument())
        m_view->OnFileExport();
}

void ReportSubWindow::OnFilePrint()
{
    if (GetDocument())
        m_view->OnFilePrint(m_mainWindow.GetPrinter());
}

void ReportSubWindow::OnFilePrintPreview()
{
    if (GetDocument())
        m_view->OnFilePrintPreview(m_mainWindow.GetPrinter());
}

void ReportSubWindow::OnEditCopy()
{
    if (GetDocument())
        m_view->CopyRows();
}

void ReportSubWindow::OnFilePrintDirect()
{
    if (GetDocument())
        m_view->OnFilePrintDirect(m_mainWindow.GetPrinter());
}

void ReportSubWindow::SetTitle(const std::string& strTitle)
{
    setWindowTitle(Caption(m_kind, strTitle));
    // The main window's command states are refreshed after the caption changes.
    m_mainWindow.UpdateCommandStates();
}

void ReportSubWindow::LetGoOfDocument()
{
    // The pointer is taken before ForgetDocument, after which GetDocument no longer returns it;
    // the view detaches first, then the document is told.
    PlanDocument* pDoc = GetDocument();
    if (!pDoc)
        return;
    m_view->DetachDocument();
    ForgetDocument();
    pDoc->OnReportWindowClosed(this);
}

void ReportSubWindow::Close()
{
    LetGoOfDocument();
    if (QMdiArea* pArea = mdiArea())
        pArea->removeSubWindow(this);
    hide();
    // The deletion is deferred to the event loop, so the caller still holds a live window when
    // this returns.
    deleteLater();
    m_mainWindow.UpdateCommandStates();
}

void ReportSubWindow::showEvent(QShowEvent* pEvent)
{
    DocumentWindow::showEvent(pEvent);
    // Only the first showing decides whether to maximize; later shows leave the state alone.
    if (!m_activatedOnce) {
        m_activatedOnce = true;
        // A report the person took out of its maximized state opens as they left
        // it instead (ShowAsLastLeft).
        if (WindowSettings::ReportWindowRestoredSize(m_kind).isEmpty())
            showMaximized();
    }
}

void ReportSubWindow::ShowAsLastLeft()
{
    // After the activation: the window area maximizes a window activated while the
    // one before it is maximized.
    const QSize kept = WindowSettings::ReportWindowRestoredSize(m_kind);
    // An empty size means the person last left this report maximized, or never restored one. A
    // kept 900×600 in an 800×700 viewport becomes 800×600.
    if (!kept.isEmpty()) {
        showNormal();
        const QMdiArea* pArea = mdiArea();
        resize(pArea ? kept.boundedTo(pArea->viewport()->size()) : kept);
    }
    // Until this is set, IsPersonArranging is false, so the opening moves are not recorded.
    m_placementFollowed = true;
}

bool ReportSubWindow::IsPersonArranging() const
{
    // The window area maximizes and restores windows of its own accord as others
    // are activated; only the active window's changes are the person's.
    const QMdiArea* pArea = mdiArea();
    return m_placementFollowed && GetDocument() && isVisible() && pArea && pArea->activeSubWindow() == this &&
           !m_mainWindow.GetMdiArea()->isHidden();
}

void ReportSubWindow::OnWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // Transitions into or out of the minimized state are never recorded.
    if (!IsPersonArranging() || (oldState & Qt::WindowMinimized) || (newState & Qt::WindowMinimized))
        return;
    // Clearing the size makes the next window of this kind open maximized in showEvent; leaving
    // the maximized state stores the current size.
    if (newState & Qt::WindowMaximized)
        WindowSettings::SetReportWindowRestoredSize(m_kind, QSize());
    else if (oldState & Qt::WindowMaximized)
        WindowSettings::SetReportWindowRestoredSize(m_kind, size());
}

void ReportSubWindow::resizeEvent(QResizeEvent* pEvent)
{
    DocumentWindow::resizeEvent(pEvent);
    // The state also carries Qt::WindowActive.
    if (IsPersonArranging() && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        WindowSettings::SetReportWindowRestoredSize(m_kind, size());
}

void ReportSubWindow::FitOpeningWidth()
{
    // Not yet in the window area: its frame is measured from the style.
    const int nFrame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    // For example, a wanted width of 700 plus a frame of 8 gives 708, above 640: with room for
    // 1000 the window becomes 708, and with room for 600 it stays at 640, because it is never
    // narrowed.
    const int nWanted = m_view->WantedWidth() + nFrame;
    const QMdiArea* pArea = m_mainWindow.GetMdiArea();
    const int nRoom = pArea ? pArea->viewport()->width() : width();
    if (nWanted > width())
        resize(std::max(std::min(nWanted, nRoom), width()), height());
}

void ReportSubWindow::closeEvent(QCloseEvent* pEvent)
{
    // The document is let go before the base handles the event, and the command states are
    // refreshed whether or not the close is accepted.
    LetGoOfDocument();
    DocumentWindow::closeEvent(pEvent);
    if (pEvent->isAccepted())
        deleteLater();
    m_mainWindow.UpdateCommandStates();
}

}  // namespace provisio
