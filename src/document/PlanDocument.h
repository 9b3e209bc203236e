// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pantry document: one plan (goal, family, catalog, pantry) stored in one .pvo
// file. It computes the plan-wide figures, is the hub through which every change
// reaches the views (UpdateAllViews), and runs the plan-wide commands: New, Setup,
// the four report windows and the three Show commands. It knows windows only through
// the small hook interfaces beside it, which the desktop layer implements; without
// hooks (the command-line tool, core tests) those commands do only their core part.
//
// Every change of the plan goes through its editor (GetEditor), which records the
// step for Undo and announces the change:
//     doc.GetEditor().RecordPurchase(this, foodstuffId, today, 12, expires);

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "document/FileDamage.h"
#include "document/FileStamp.h"
#include "document/FoodstuffFigures.h"
#include "document/PlanEditor.h"
#include "document/ReportWindowKind.h"
#include "document/StockHistory.h"
#include "document/UpdateHint.h"
#include "model/Date.h"
#include "model/Family.h"
#include "model/Goal.h"
#include "model/Market.h"
#include "model/Pantry.h"
#include "model/Priority.h"

namespace provisio {

class GroupCounts;
class PantryWindowActivator;
class DocumentView;
class ReportWindow;
class ReportWindowFactory;
class SetupRunner;

class PlanDocument {
public:
    // An empty plan: default goal, no members, a catalog with only its top level, an
    // empty pantry, Survival shown, no report windows, not modified.
    PlanDocument();
    virtual ~PlanDocument();
    PlanDocument(const PlanDocument&) = delete;
    PlanDocument& operator=(const PlanDocument&) = delete;

    // ---- The plan. Read it here; change it through the editor.
    Goal& GetGoal() { return m_goal; }
    const Goal& GetGoal() const { return m_goal; }
    Family& GetFamily() { return m_family; }
    const Family& GetFamily() const { return m_family; }
    Market& GetMarket() { return m_market; }
    const Market& GetMarket() const { return m_market; }
    Pantry& GetPantry() { return m_pantry; }
    const Pantry& GetPantry() const { return m_pantry; }
    // What was bought, used and thrown away, in the order it was recorded.
    StockHistory& GetStockHistory() { return m_stockHistory; }
    const StockHistory& GetStockHistory() const { return m_stockHistory; }

    // ---- Title, path and modified flag (what a desktop document class keeps).
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& strTitle) { m_title = strTitle; }
    // The file the plan was last opened from or saved to; empty for a new plan.
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& strPath) { m_pathName = strPath; }
    // Modified: the plan differs from the state last opened or saved. Undo and
    // Redo back to that state clear it; a change outside the history (a Show
    // command) keeps it set until the next save.
    bool IsModified() const { return m_modified; }
    // false: the present state counts as the one on disk; true: as changed.
    void SetModifiedFlag(bool bModified = true);
    // The plan's file as this document last opened or saved it (unknown without a file).
    const FileStamp& GetFileStamp() const { return m_fileStamp; }
    void SetFileStamp(const FileStamp& stamp) { m_fileStamp = stamp; }
    // True when the plan's file now holds other bytes than it did when this document
    // last opened or saved it: another program changed it, and saving would lose that.
    bool HasFileChangedOnDisk() const;
    // What looked wrong with the plan's file when it was opened (or, for a recovered
    // plan, with the file it recovers): saving over such a file asks first. A save
    // clears it.
    const FileDamage& GetFileDamage() const { return m_fileDamage; }

    // ---- Edits and their history.
    PlanEditor& GetEditor() { return m_editor; }
    const PlanEditor& GetEditor() const { return m_editor; }

    // ---- Views and the update protocol.
    // Attaching a view twice has no effect; detaching an unknown one neither.
    void AddView(DocumentView* pView);
    void RemoveView(DocumentView* pView);
    // Attached views in attachment order.
    const std::vector<DocumentView*>& GetViews() const { return m_views; }

    // Applies the side effect of the hint's code, then calls OnUpdate on every
    // attached view except pSender, in attachment order, synchronously:
    //   Select: the pantry windows are activated; not marked modified;
    //   ItemAdded, NameChanged, ItemMoved, AisleAdded, AisleDeleted: marked modified;
    //   ItemChanged, ItemDeleted, DocumentChanged, PrioritiesChanged: marked modified
    //     and the cached lacking cost dropped (for ItemChanged it is corrected by the
    //     difference of the one foodstuff instead, which gives the same figure).
    // A null hint or a code outside 0..9 has no side effect but still reaches the
    // views. Re-entrant: a view may broadcast from inside OnUpdate and that broadcast
    // completes first. A view detached during a broadcast is not called afterwards.
    void UpdateAllViews(DocumentView* pSender, const UpdateHint* pHint = nullptr);
    // Shorthand that builds the hint.
    void UpdateAllViews(DocumentView* pSender, HintType type, std::int32_t nID = 0);
    // Before a command reads, saves or closes the whole plan: every attached view
    // writes the value still pending in its boxes (DocumentView::CommitPendingEdits).
    // False as soon as one view refuses its value; the views after it are not asked.
    bool CommitPendingEdits();
    // Before Edit > Undo: the first attached view holding a value not yet written
    // puts it back (DocumentView::RevertPendingEdit). True when one did.
    bool RevertPendingEdit();

    // ---- Hooks into the desktop layer (not owned; null to remove).
    void SetPantryWindowActivator(PantryWindowActivator* p) { m_activator = p; }
    void SetSetupRunner(SetupRunner* p) { m_setupRunner = p; }
    void SetReportWindowFactory(ReportWindowFactory* p) { m_reportFactory = p; }

    // ---- Figures. Weeks -1 (any negative value) means the goal period.
    // The quantity of a foodstuff required for the period: quantity x period factor
    // of its time unit x Family::CountGroup of its group, + 0.6, truncated (a
    // requirement too large for 32 bits is clamped). 0 for an id that names no
    // foodstuff, in which case pCost and pPriority are left untouched.
    std::uint32_t GetRequired(std::int32_t nID, std::int32_t nWeeks = -1, std::uint32_t* pCost = nullptr,
                              std::int32_t* pPriority = nullptr) const;
    // GetRequired of that foodstuff when its group counts count (Family::CountGroup).
    std::uint32_t RequiredOf(const Foodstuff& food, std::int32_t nWeeks, double count) const;
    // The cost in cents of everything lacking among the shown foodstuffs for the
    // period. The goal-period value (-1) is cached. An ItemChanged hint adjusts it by
    // that foodstuff's part; an ItemDeleted or DocumentChanged hint, SetShownPriorities
    // or a change of the goal period or the family's counts recomputes every part; a
    // PrioritiesChanged hint only sums the parts again, since a Show command changes
    // which foodstuffs count, not what each one lacks. Other periods never touch the cache.
    std::uint64_t GetLackingCost(std::int32_t nWeeks = -1) const;
    // The number of purchase intervals (code 0..5, other codes: one purchase) left
    // until the goal date; at least 1, and 1 for a goal date already past.
    std::int32_t GetIntervalCount(const Date& dtGoal, std::int32_t nInterval) const;
    // GetLackingCost(nWeeks) / GetIntervalCount(dtGoal, nInterval), in cents.
    std::uint64_t GetBudgetPerInterval(std::int32_t nWeeks, const Date& dtGoal, std::int32_t nInterval) const;
    // The shown-priorities mask (1 Survival, 2 Standard, 4 Luxury).
    std::int32_t GetShownPriorities() const { return m_shownPriorities; }
    // True when a foodstuff of this priority is shown under the current mask.
    bool IsShown(std::int32_t nPriority) const { return (nPriority & m_shownPriorities) != 0; }
    // Sets the mask without a broadcast (file reading, the command-line tool); drops
    // the cached lacking cost, does not mark the plan modified.
    void SetShownPriorities(std::int32_t nMask);
    // Required, have, lacking and lacking value of one foodstuff over the goal period.
    FoodstuffFigures GetFoodstuffFigures(std::int32_t nID) const;
    // The same for a foodstuff of the catalog whose group counts count: a walk over
    // the catalog has the foodstuff and the count at hand (GroupCounts).
    FoodstuffFigures FiguresOf(const Foodstuff& food, double count) const;

    // ---- Lifecycle.
    // File > New on a freshly constructed document (closing the splash window and
    // titling it "Provisio1" are the caller's business): no path, not modified, the
    // catalog copied from templateCatalog, one empty pantry item per foodstuff, only
    // Survival shown, then the Setup command (OnSetup). Always returns true; the plan
    // is modified afterwards only if Setup was confirmed.
    bool OnNewDocument(const Market& templateCatalog);
    // File > Open on a freshly constructed document (no views point into its plan
    // yet): replaces the plan with the .pvo file's, older versions upgraded. On
    // failure returns false with a one-line reason naming the file in *pstrError
    // ("<path>: cannot be read: ...", "<path>: is not a pantry file") and leaves the
    // document as it was. On success the path name and title (the file name) are set
    // and the plan is not modified. Closing the splash window is the caller's business.
    bool OnOpenDocument(const std::string& strPath, std::string* pstrError = nullptr);
    // Writes the plan to strPath safely (a temporary file beside it, flushed to disk,
    // renamed over it). On success: not modified, path name and title = the file,
    // report windows retitled. On failure: returns false with the reason in
    // *pstrError; the previous file, the modified flag and the titles are unchanged.
    bool OnSaveDocument(const std::string& strPath, std::string* pstrError = nullptr);

    // The plan's file was changed by another program: reads it again in place. The
    // views let go of every aisle and foodstuff, then hear PlanReloaded (without
    // sender) and find theirs again by identifier.
    //   bKeepChanges false: the plan becomes the file's: not modified, a new history.
    //   true: the steps that led from the state last opened or saved to the present
    //     one are made again on the file's plan, in order, each a step of a new
    //     history (PlanEditor::Reapply), so Undo takes them back one by one; the
    //     names of the steps that could not be made (what they need is gone) are
    //     added to *pSkipped. Shown priorities changed since stay as they are. The
    //     result is modified whenever anything was made again.
    // On failure (no file, it cannot be read, or with bKeepChanges the steps since
    // the save are no longer all in the history) returns false with the reason in
    // *pstrError and leaves the plan as it was.
    bool OnReloadDocument(bool bKeepChanges, std::vector<std::string>* pSkipped = nullptr,
                          std::string* pstrError = nullptr);

    // Start-up after a crash: replaces the plan with the state a recovery file holds.
    // The path name, title and file stamp become those of the plan it recovers (so
    // Save writes the original file and still notices changes made to it since), and
    // the plan is modified. On failure returns false with the reason and leaves the
    // document as it was.
    bool OnRecoverDocument(const std::string& strRecoveryPath, std::string* pstrError = nullptr);

    // ---- Commands.
    // Edit > Setup: runs the Setup hook; when confirmed, what it changed becomes one
    // step and DocumentChanged goes out without sender. Without a hook nothing happens.
    void OnSetup();
    // View > Summary / Shopping List / Pantry List / Rotation: closes this document's
    // window of that kind when one is open, else opens one titled GetTitle() + the
    // kind's suffix through the report window hook.
    void OnViewSummary() { ToggleReportWindow(ReportWindowKind::Summary); }
    void OnViewShoppingList() { ToggleReportWindow(ReportWindowKind::ShoppingList); }
    void OnViewPantryList() { ToggleReportWindow(ReportWindowKind::PantryList); }
    void OnViewRotation() { ToggleReportWindow(ReportWindowKind::Rotation); }
    void ToggleReportWindow(ReportWindowKind kind);
    // Supermarket > Show Survival / Standard / Luxury: flips one bit of the mask and
    // broadcasts PrioritiesChanged without sender.
    void OnShowSurvival() { TogglePriority(PriorityBit(Priority::Survival)); }
    void OnShowStandard() { TogglePriority(PriorityBit(Priority::Standard)); }
    void OnShowLuxury() { TogglePriority(PriorityBit(Priority::Luxury)); }

    // ---- Report windows (non-owning; null when no such window is open; the View
    // commands show a check mark while not null).
    ReportWindow* GetReportWindow(ReportWindowKind kind) const;
    // Every report window calls this when it goes away, however it was closed; the
    // reference to it is cleared. Unknown windows are ignored.
    void OnReportWindowClosed(ReportWindow* pWindow);

    // The file name part of a path: the text after the last '/' or '\'.
    static std::string FileNameOf(const std::string& strPath);

private:
    friend class PlanEditor;
    void MarkChanged();
    void TakePlanFrom(PlanDocument& other);
    void TogglePriority(std::int32_t nBit);
    // What one pantry item lacks over nWeeks (-1: the goal period), in cents, and the
    // priority of its foodstuff; whether that priority is shown is the caller's
    // business. An item without a foodstuff lacks nothing and has priority 0, which
    // no mask shows.
    struct LackingPart {
        std::int32_t m_id = 0;
        std::int32_t m_priority = 0;
        std::uint64_t m_cost = 0;
    };
    LackingPart LackingPartOf(const PantryItem& item, std::int32_t nWeeks, GroupCounts& counts) const;
    // Whether the cached parts were computed with the family's counts and the goal
    // period as they are now.
    bool LackingPartsHold() const;
    void ComputeLackingParts() const;
    // After a change of one foodstuff: its cached part, and the cached sum, take
    // what it lacks now.
    void AdjustLackingCost(std::int32_t nID);
    void RetitleReportWindows(const std::string& strTitle);
    ReportWindow*& ReportWindowSlot(ReportWindowKind kind);

    Goal m_goal;
    Family m_family;
    Market m_market;
    Pantry m_pantry;
    StockHistory m_stockHistory;
    ReportWindow* m_summaryFrame = nullptr;
    ReportWindow* m_shoppingFrame = nullptr;
    ReportWindow* m_pantryListFrame = nullptr;
    ReportWindow* m_rotationFrame = nullptr;
    ReportWindow* m_forecastFrame = nullptr;
    ReportWindow* m_progressFrame = nullptr;
    ReportWindow* m_tripFrame = nullptr;
    ReportWindow* m_historyFrame = nullptr;
    std::int32_t m_shownPriorities = PriorityBit(Priority::Survival);
    // The sum of the shown parts, over the goal period.
    mutable bool m_lackingCostValid = false;
    mutable std::uint64_t m_lackingCost = 0;
    // Each pantry item's part, whatever its priority, in identifier order.
    mutable bool m_lackingPartsValid = false;
    mutable std::vector<LackingPart> m_lackingParts;
    // The family's group counts and the goal period the parts were computed with.
    mutable std::vector<double> m_lackingPartsCounts;
    mutable std::int32_t m_lackingPartsWeeks = 0;

    std::string m_title;
    std::string m_pathName;
    bool m_modified = false;
    // A change the history does not hold has been made since the last save.
    bool m_changedOutsideHistory = false;
    // Depth of editor operations under way; their hints leave the flag to the editor.
    int m_editDepth = 0;
    PlanEditor m_editor{*this};
    FileStamp m_fileStamp;
    FileDamage m_fileDamage;
    std::vector<DocumentView*> m_views;
    PantryWindowActivator* m_activator = nullptr;
    SetupRunner* m_setupRunner = nullptr;
    ReportWindowFactory* m_reportFactory = nullptr;
};

}  // namespace provisio
