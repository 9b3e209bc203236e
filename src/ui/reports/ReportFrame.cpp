// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportFrame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QStyle>
#include <algorithm>

#include "app/AppTranslations.h"
#include "document/PvoDoc.h"
#include "ui/reports/ReportForecast.h"
#include "ui/reports/ReportInventory.h"
#include "ui/reports/ReportPantryView.h"
#include "ui/reports/ReportProgress.h"
#include "ui/reports/ReportRotation.h"
#include "ui/reports/ReportShopping.h"
#include "ui/reports/ReportView.h"

namespace {

// The document's caption for the window ("Plan: Shopping List"), its report's
// name in the language in use.
QString Caption(ReportWindowKind kind, const std::string& strTitle)
{
    // Only the report's name after ": " is translated, e.g. "Plan: Shopping List" becomes "Plan",
    // ": " and the translated "Shopping List"; a title that does not end in the kind's suffix, or
    // a suffix that does not begin with ": ", is shown unchanged.
    const std::string_view suffix = ReportWindowTitleSuffix(kind);
    const std::string_view separator = ": ";
    if (!suffix.starts_with(separator) || !std::string_view(strTitle).ends_with(suffix))
        return QString::fromStdString(strTitle);
    return QString::fromStdString(strTitle.substr(0, strTitle.size() - suffix.size())) +
           QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size())) +
           AppTranslations::CoreText(suffix.substr(separator.size()));
}

} // namespace

ReportFrame::ReportFrame(CMainFrame& mainFrame, CPvoDoc& doc, ReportWindowKind kind, const std::string& strTitle,
                         CPrompts& prompts)
    : CDocFrame(doc)
    , m_mainFrame(mainFrame)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("reportWindow"));
    // The frame deletes itself with deleteLater after letting go of the document, rather than
    // having Qt delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/images/provisio.png")));
    setWindowTitle(Caption(kind, strTitle));
    // The view is built for the window's kind, parented to the frame, then made its widget.
    m_pView = CreateView(kind, doc, prompts, this);
    setWidget(m_pView);
    resize(640, 420);
    // The view's initial update runs before FitOpeningWidth asks it for the width it wants.
    m_pView->OnInitialUpdate();
    FitOpeningWidth();
    // A new sort order changes what the main window's commands offer.
    connect(m_pView, &ReportView::OrderChanged, &m_mainFrame, &CMainFrame::UpdateCommandStates);
}

ReportFrame::~ReportFrame()
{
    // LetGoOfDocument returns at once when there is no document, so after Close or closeEvent the
    // detaching is not done twice.
    LetGoOfDocument();
}

CMainFrame::ReportWindowMaker ReportFrame::Maker(CPrompts& prompts)
{
    // prompts is held by reference, so it must outlive every window the maker opens.
    return [&prompts](CMainFrame& mainFrame, CPvoDoc& doc, ReportWindowKind kind,
                      const std::string& strTitle) -> IReportWindow* {
        auto* pFrame = new ReportFrame(mainFrame, doc, kind, strTitle, prompts);
        // The main frame learns of the window before it is shown and made the active window.
        mainFrame.AddDocumentWindow(pFrame);
        pFrame->show();
        mainFrame.GetMdiArea()->setActiveSubWindow(pFrame);
        return pFrame;
    };
}

ReportView* ReportFrame::CreateView(ReportWindowKind kind, CPvoDoc& doc, CPrompts& prompts, QWidget* pParent)
{
    switch (kind) {
    case ReportWindowKind::Summary: return new ReportPantryView(doc, prompts, pParent);
    case ReportWindowKind::ShoppingList: return new ReportShopping(doc, prompts, pParent);
    case ReportWindowKind::PantryList: return new ReportInventory(doc, prompts, pParent);
    case ReportWindowKind::Rotation: return new ReportRotation(doc, prompts, pParent);
    case ReportWindowKind::Forecast: return new ReportForecast(doc, prompts, pParent);
    case ReportWindowKind::Progress: return new ReportProgress(doc, prompts, pParent);
    }
    // Reached only for a kind value that matches none of the named ones.
    return new ReportPantryView(doc, prompts, pParent);
}

QMenu* ReportFrame::GetSortMenu()
{
    return m_pView->GetSortMenu();
}

QString ReportFrame::GetSortIndicator() const
{
    return m_pView->GetStatusText();
}

void ReportFrame::OnFileExport()
{
    // Each file command does nothing once the window has let go of its document.
    if (GetDocument())
        m_pView->OnFileExport();
}

void ReportFrame::OnFilePrint()
{
    if (GetDocument())
        m_pView->OnFilePrint(m_mainFrame.GetPrinter());
}

void ReportFrame::OnFilePrintPreview()
{
    if (GetDocument())
        m_pView->OnFilePrintPreview(m_mainFrame.GetPrinter());
}

void ReportFrame::OnFilePrintDirect()
{
    if (GetDocument())
        m_pView->OnFilePrintDirect(m_mainFrame.GetPrinter());
}

void ReportFrame::SetTitle(const std::string& strTitle)
{
    setWindowTitle(Caption(m_kind, strTitle));
    // Commands that show the window's title are refreshed.
    m_mainFrame.UpdateCommandStates();
}

void ReportFrame::LetGoOfDocument()
{
    CPvoDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // The view lets go first and the frame next, so the document is told of the closing only when
    // nothing here still points at it.
    m_pView->DetachDocument();
    ForgetDocument();
    pDoc->OnReportWindowClosed(this);
}

void ReportFrame::Close()
{
    LetGoOfDocument();
    // Removed from the window area and hidden at once; deletion waits until control goes back to
    // the event loop.
    if (QMdiArea* pArea = mdiArea())
        pArea->removeSubWindow(this);
    hide();
    deleteLater();
    m_mainFrame.UpdateCommandStates();
}

void ReportFrame::showEvent(QShowEvent* pEvent)
{
    CDocFrame::showEvent(pEvent);
    // Only the first show maximises the window; later shows keep the size the user left it at.
    if (!m_bActivatedOnce) {
        m_bActivatedOnce = true;
        showMaximized();
    }
}

void ReportFrame::FitOpeningWidth()
{
    // Not yet in the window area: its frame is measured from the style.
    const int nFrame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int nWanted = m_pView->WantedWidth() + nFrame;
    const QMdiArea* pArea = m_mainFrame.GetMdiArea();
    const int nRoom = pArea ? pArea->viewport()->width() : width();
    // The window only widens, up to the room the window area has and never below its current
    // width: at 640, wanting 900 with room for 800 gives 800, and wanting 500 changes nothing.
    if (nWanted > width())
        resize(std::max(std::min(nWanted, nRoom), width()), height());
}

void ReportFrame::closeEvent(QCloseEvent* pEvent)
{
    // The document is let go of even if the close is refused, and the frame is deleted only when
    // the close is accepted.
    LetGoOfDocument();
    CDocFrame::closeEvent(pEvent);
    if (pEvent->isAccepted())
        deleteLater();
    m_mainFrame.UpdateCommandStates();
}
