// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Setup dialog: the household side of a plan (family, goal, vendors), one page
// per entry of the icon list on its left. The pages edit the document through
// SetupEdit while the dialog is open; OK keeps every page's edits and Cancel drops
// them. PlanDocument::OnSetup runs it and makes a confirmed dialog one undoable step.
//
//     SetupDialog dlg(doc, parentWindow, &prompts);
//     dlg.exec();
//
// Which Goals page appears (calendar or date box) is remembered in the settings
// ("Settings/WhichGoal"); holding Shift while the dialog opens switches it.

#include <QDialog>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <functional>

class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QListWidget;
class QPushButton;

namespace provisio {

class FamilyPage;
class GoalsDatePage;
class GoalsPage;
class Prompts;
class PlanDocument;
class VendorsPage;

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    // Entries of the page list, top to bottom.
    enum Entry { ENTRY_FAMILY = 0, ENTRY_GOAL = 1, ENTRY_VENDORS = 2 };

    // The live keyboard modifiers (tests substitute their own).
    using ModifierSource = std::function<Qt::KeyboardModifiers()>;

    // Settings section and key of the Goals page choice; "TRUE" means the date box.
    static const char* const kSettingsKey;

    // pPrompts shows the pages' messages (a number that is not one); without it
    // they appear in a plain message box.
    explicit SetupDialog(PlanDocument& doc, QWidget* pParent = nullptr, Prompts* pPrompts = nullptr,
                         ModifierSource modifiers = {});
    // A dialog destroyed without being closed drops the pages' edits.
    ~SetupDialog() override;

    // Closing with OK keeps the pages' edits, any other way drops them; the pages
    // are gone afterwards.
    void done(int nResult) override;

    QListWidget* GetPageList() const { return m_pageList; }
    QFrame* GetPageArea() const { return m_pageArea; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    // The pages; null when absent or once the dialog has closed. At most one of
    // the two Goals pages exists.
    FamilyPage* GetFamilyPage() const { return m_familyPage; }
    GoalsPage* GetGoalsPage() const { return m_goalsPage; }
    GoalsDatePage* GetGoalsDatePage() const { return m_goalsDatePage; }
    VendorsPage* GetVendorsPage() const { return m_vendorsPage; }

    // Pages call this from their key handling: Enter does nothing on a page (it must
    // not reach the dialog's OK, which would keep half-typed entries); Escape goes on
    // to the dialog's Cancel, as in every dialog. True when swallowed.
    static bool SwallowPageKey(QKeyEvent* pEvent);
    // True for the focus leaving a box for another control of the dialog; a menu,
    // a popup or another window taking the focus for a moment is not leaving.
    static bool IsLeavingBox(const QEvent* pEvent);
    // True for a left-button release in the viewport of a page's list (pList, a
    // QListWidget or QTableWidget); a click below the rows first clears the
    // selection, so that it leaves none selected.
    template <class List>
    static bool IsListClick(List* pList, const QObject* pWatched, const QEvent* pEvent)
    {
        if (pWatched != pList->viewport() || pEvent->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* pMouse = static_cast<const QMouseEvent*>(pEvent);
        if (pMouse->button() != Qt::LeftButton)
            return false;
        if (!pList->itemAt(pMouse->position().toPoint()))
            pList->clearSelection();
        return true;
    }

    // True for Space pressed in pList (a QListWidget or QTableWidget): the keyboard's
    // click on the entry with the focus, which it selects. The arrow keys only move.
    template <class List>
    static bool IsListChoiceKey(List* pList, const QObject* pWatched, const QEvent* pEvent)
    {
        if (pWatched != pList || pEvent->type() != QEvent::KeyPress ||
            static_cast<const QKeyEvent*>(pEvent)->key() != Qt::Key_Space)
            return false;
        if (pList->currentIndex().isValid())
            pList->selectionModel()->select(pList->currentIndex(),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreatePageList();
    QHBoxLayout* CreateButtons();
    // Whether the Goals page takes its date in a text box rather than a calendar.
    static bool ChoosesDateBox(const ModifierSource& modifiers);
    void CreatePages(PlanDocument& doc, Prompts* pPrompts, bool bDateBox);
    void ShowPageOfSelection();
    void ApplyPages(bool bKeep);

    PlanDocument& m_doc;
    QListWidget* m_pageList = nullptr;
    QFrame* m_pageArea = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    // Owned as child widgets; destroyed (and cleared) when the dialog closes.
    FamilyPage* m_familyPage = nullptr;
    GoalsPage* m_goalsPage = nullptr;
    GoalsDatePage* m_goalsDatePage = nullptr;
    VendorsPage* m_vendorsPage = nullptr;
};

}  // namespace provisio
