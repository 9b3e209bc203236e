// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report window: an MDI sub-window holding one report view of a document. The
// document knows it as a ReportWindow (it retitles it after a save and closes it
// with the View command or with the document); it tells the document when it goes,
// however it is closed. The main window asks it for the report's Sort popup, the
// "Sorted: " text and the File commands it handles (Export, Print, Print Preview).

#include <string>

#include "document/ReportWindowKind.h"
#include "document/WindowHooks.h"
#include "ui/DocumentWindow.h"
#include "ui/MainWindow.h"

namespace provisio {

class Prompts;
class ReportView;

class ReportSubWindow : public DocumentWindow, public ReportWindow {
    Q_OBJECT
public:
    // Creates the window with its view attached to doc and filled.
    ReportSubWindow(MainWindow& mainWindow, PlanDocument& doc, ReportWindowKind kind, const std::string& strTitle,
                    Prompts& prompts);
    ~ReportSubWindow() override;

    // What the main window calls to open report windows: creates one, puts it in the
    // window area and shows it.
    static MainWindow::ReportWindowMaker Maker(Prompts& prompts);
    // The view of a report of that kind.
    static ReportView* CreateView(ReportWindowKind kind, PlanDocument& doc, Prompts& prompts, QWidget* pParent);

    ReportWindowKind GetKind() const { return m_kind; }
    // Once the new window is shown and active: restored at the size the person last
    // gave a window of this report, if they took one out of its maximized state;
    // from then on the person's changes to its state and size are kept.
    void ShowAsLastLeft();
    ReportView* GetView() const { return m_view; }

    // DocumentWindow.
    bool IsPantryWindow() const override { return false; }
    QMenu* GetSortMenu() override;
    QString GetSortIndicator() const override;
    bool CanExport() const override { return GetDocument() != nullptr; }
    void OnFileExport() override;
    bool CanPrint() const override { return GetDocument() != nullptr; }
    void OnFilePrint() override;
    void OnFilePrintPreview() override;
    bool CanCopy() const override { return GetDocument() != nullptr; }
    void OnEditCopy() override;
    // Prints on the shared printer as it is set up, without asking.
    void OnFilePrintDirect();

    // ReportWindow.
    void SetTitle(const std::string& strTitle) override;
    void Close() override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // Lets go of the document and tells it the window is gone; once only.
    void LetGoOfDocument();
    // Widens the window (as it is when not maximized) to show its view whole, as far
    // as the window area has room.
    void FitOpeningWidth();
    // Whether a change of the window's state or size now is one the person made,
    // and so one to keep for the next window of this report.
    bool IsPersonArranging() const;
    void OnWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);

    MainWindow& m_mainWindow;
    ReportWindowKind m_kind;
    ReportView* m_view = nullptr;
    bool m_activatedOnce = false;
    // From the first showing on, the person's changes to the window are kept.
    bool m_placementFollowed = false;
};

}  // namespace provisio
