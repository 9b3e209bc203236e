// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PlanDocument.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/DocumentView.h"
#include "document/FileSaver.h"
#include "document/GoalBudget.h"
#include "document/PantryFile.h"
#include "document/RecoveryFile.h"
#include "document/WindowHooks.h"
#include "model/Clock.h"
#include "model/GroupCounts.h"

namespace provisio {

namespace {

// How many of the time unit fit in a period of w weeks.
double PeriodFactor(std::int32_t nTime, std::uint32_t w)
{
    switch (nTime) {
    case Foodstuff::TIME_WEEK: return static_cast<double>(w);
    case Foodstuff::TIME_MONTH: return static_cast<double>(w) * 0.25;                 // a month counts as 4 weeks
    case Foodstuff::TIME_YEAR: return static_cast<double>(w) * 0.019230769230769232;  // w / 52
    case Foodstuff::TIME_GOAL_PERIOD: return 1.0;
    default: return 0.0;
    }
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

}  // namespace

PlanDocument::PlanDocument() = default;
PlanDocument::~PlanDocument() = default;

// ---------------------------------------------------------------- views

void PlanDocument::AddView(DocumentView* pView)
{
    if (pView != nullptr && std::find(m_views.begin(), m_views.end(), pView) == m_views.end())
        m_views.push_back(pView);
}

void PlanDocument::RemoveView(DocumentView* pView)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
}

void PlanDocument::UpdateAllViews(DocumentView* pSender, const UpdateHint* pHint)
{
    // The side effect comes first, so every view sees the flag and the cache as
    // they will stay.
    if (pHint != nullptr) {
        switch (pHint->m_type) {
        case HintType::Select:
            if (m_activator != nullptr)
                m_activator->ActivatePantryWindows(*this);
            break;
        case HintType::ItemChanged:
            AdjustLackingCost(pHint->m_id);
            MarkChanged();
            break;
        case HintType::ItemDeleted:
        case HintType::DocumentChanged:
            m_lackingPartsValid = false;
            m_lackingCostValid = false;
            MarkChanged();
            break;
        case HintType::PrioritiesChanged:
            m_lackingCostValid = false;
            MarkChanged();
            break;
        case HintType::ItemAdded:
        case HintType::NameChanged:
        case HintType::ItemMoved:
        case HintType::AisleAdded:
        case HintType::AisleDeleted: MarkChanged(); break;
        default: break;
        }
    }
    // A view may attach or detach views (closing a window) while it reacts; walk a
    // copy and skip any view that has gone in the meantime.
    const std::vector<DocumentView*> views = m_views;
    for (DocumentView* pView : views) {
        if (pView == pSender)
            continue;
        if (std::find(m_views.begin(), m_views.end(), pView) == m_views.end())
            continue;
        pView->OnUpdate(pSender, pHint);
    }
}

void PlanDocument::MarkChanged()
{
    m_modified = true;
    // Inside an editor operation the step carries the change and the editor sets
    // the flag from the clean point when the operation is over.
    if (m_editDepth == 0)
        m_changedOutsideHistory = true;
}

void PlanDocument::SetModifiedFlag(bool bModified)
{
    m_modified = bModified;
    m_changedOutsideHistory = bModified;
    if (!bModified)
        m_editor.MarkClean();
}

void PlanDocument::UpdateAllViews(DocumentView* pSender, HintType type, std::int32_t nID)
{
    const UpdateHint hint(type, nID);
    UpdateAllViews(pSender, &hint);
}

bool PlanDocument::CommitPendingEdits()
{
    // Writing a value broadcasts, and a view may go away while it reacts.
    const std::vector<DocumentView*> views = m_views;
    for (DocumentView* pView : views) {
        if (std::find(m_views.begin(), m_views.end(), pView) == m_views.end())
            continue;
        if (!pView->CommitPendingEdits())
            return false;
    }
    return true;
}

bool PlanDocument::RevertPendingEdit()
{
    // Only the box with the focus can hold a value not yet written: leaving a box writes it.
    return std::any_of(m_views.begin(), m_views.end(), [](DocumentView* pView) { return pView->RevertPendingEdit(); });
}

// ---------------------------------------------------------------- figures

std::uint32_t PlanDocument::GetRequired(std::int32_t nID, std::int32_t nWeeks, std::uint32_t* pCost,
                                        std::int32_t* pPriority) const
{
    // Looked up as a foodstuff: an aisle that happens to share the identifier
    // (16768 belongs to both ranges) must not hide the foodstuff's requirement.
    const Foodstuff* pFood = m_market.FindFoodstuff(nID);
    if (pFood == nullptr)
        return 0;
    if (pPriority != nullptr)
        *pPriority = pFood->m_priority;
    if (pCost != nullptr)
        *pCost = pFood->m_cost;
    return RequiredOf(*pFood, nWeeks, m_family.CountGroup(pFood->m_group));
}

std::uint32_t PlanDocument::RequiredOf(const Foodstuff& food, std::int32_t nWeeks, double count) const
{
    if (nWeeks < 0)
        nWeeks = m_goal.m_weeks;
    const double f = PeriodFactor(food.m_time, static_cast<std::uint32_t>(nWeeks));
    const double p = static_cast<double>(food.m_quantity) * f;
    const double r = count * p + 0.6;
    // Anything a 32-bit count cannot hold (a negative custom factor, absurd
    // quantities) is held at the nearest bound instead of wrapping.
    if (!(r >= 1.0))
        return 0;
    if (r >= 4294967295.0)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(r);
}

PlanDocument::LackingPart PlanDocument::LackingPartOf(const PantryItem& item, std::int32_t nWeeks,
                                                      GroupCounts& counts) const
{
    LackingPart part;
    part.m_id = item.m_id;
    const Foodstuff* pFood = m_market.FindFoodstuff(item.m_id);
    if (pFood == nullptr)
        return part;
    part.m_priority = pFood->m_priority;
    const std::uint64_t required = RequiredOf(*pFood, nWeeks, counts.Of(pFood->m_group));
    const std::uint64_t have = item.GetTotalQuantity();
    part.m_cost = have < required ? (required - have) * pFood->m_cost : 0;
    return part;
}

bool PlanDocument::LackingPartsHold() const
{
    return m_lackingPartsValid && m_lackingPartsWeeks == m_goal.m_weeks &&
           m_lackingPartsCounts == m_family.GetGroupCounts();
}

void PlanDocument::ComputeLackingParts() const
{
    m_lackingParts.clear();
    m_lackingParts.reserve(m_pantry.GetItemCount());
    m_lackingPartsCounts = m_family.GetGroupCounts();
    m_lackingPartsWeeks = m_goal.m_weeks;
    GroupCounts counts(m_family);
    for (std::size_t i = 0; const PantryItem* pItem = m_pantry.GetItemAt(i); ++i)
        m_lackingParts.push_back(LackingPartOf(*pItem, -1, counts));
    m_lackingPartsValid = true;
}

std::uint64_t PlanDocument::GetLackingCost(std::int32_t nWeeks) const
{
    std::uint64_t sum = 0;
    if (nWeeks >= 0) {
        GroupCounts counts(m_family);
        for (std::size_t i = 0; const PantryItem* pItem = m_pantry.GetItemAt(i); ++i) {
            const LackingPart part = LackingPartOf(*pItem, nWeeks, counts);
            if (IsShown(part.m_priority))
                sum = SaturatingAdd(sum, part.m_cost);
        }
        return sum;
    }
    if (m_lackingCostValid)
        return m_lackingCost;
    if (!LackingPartsHold())
        ComputeLackingParts();
    for (const LackingPart& part : m_lackingParts)
        if (IsShown(part.m_priority))
            sum = SaturatingAdd(sum, part.m_cost);
    m_lackingCost = sum;
    m_lackingCostValid = true;
    return sum;
}

void PlanDocument::AdjustLackingCost(std::int32_t nID)
{
    if (!m_lackingPartsValid)
        return;
    const auto it = std::lower_bound(m_lackingParts.begin(), m_lackingParts.end(), nID,
                                     [](const LackingPart& part, std::int32_t id) { return part.m_id < id; });
    const PantryItem* pItem = m_pantry.Find(nID);
    // Every other part must be what it would be now: the family's counts follow the clock.
    if (it == m_lackingParts.end() || it->m_id != nID || pItem == nullptr || !LackingPartsHold()) {
        m_lackingPartsValid = false;
        m_lackingCostValid = false;
        return;
    }
    GroupCounts counts(m_family);
    const LackingPart now = LackingPartOf(*pItem, -1, counts);
    // The sum can lose the old part only while it has not been held at the bound:
    // then it is the true sum, which holds that part.
    if (m_lackingCostValid && m_lackingCost == std::numeric_limits<std::uint64_t>::max())
        m_lackingCostValid = false;
    if (m_lackingCostValid) {
        const std::uint64_t before = IsShown(it->m_priority) ? it->m_cost : 0;
        m_lackingCost = SaturatingAdd(m_lackingCost - before, IsShown(now.m_priority) ? now.m_cost : 0);
    }
    *it = now;
}

std::int32_t PlanDocument::GetIntervalCount(const Date& dtGoal, std::int32_t nInterval) const
{
    const Date now = Clock::Now();
    if (!dtGoal.IsValid() || !now.IsValid())
        return 1;
    const double weeks = std::trunc(dtGoal.DaysSince(now) * 0.14285714285714285);
    // A goal date already past: everything lacking is due now, in one purchase.
    if (weeks < 0.0)
        return 1;
    const auto left = static_cast<std::int32_t>(std::min(weeks, 2147483647.0));
    const std::int32_t count = PurchasesInWeeks(nInterval, left);
    return count == 0 ? 1 : count;
}

std::uint64_t PlanDocument::GetBudgetPerInterval(std::int32_t nWeeks, const Date& dtGoal, std::int32_t nInterval) const
{
    return GoalBudget::Of(*this, nWeeks, dtGoal, nInterval).m_perInterval;
}

void PlanDocument::SetShownPriorities(std::int32_t nMask)
{
    m_shownPriorities = nMask;
    // Called as a plan is read or taken over, when everything else may have changed too.
    m_lackingPartsValid = false;
    m_lackingCostValid = false;
}

FoodstuffFigures PlanDocument::GetFoodstuffFigures(std::int32_t nID) const
{
    // Looked up as a foodstuff, as GetRequired does.
    if (const Foodstuff* pFood = m_market.FindFoodstuff(nID))
        return FiguresOf(*pFood, m_family.CountGroup(pFood->m_group));
    FoodstuffFigures fig;
    if (const PantryItem* pItem = m_pantry.Find(nID))
        fig.m_have = pItem->GetTotalQuantity();
    return fig;
}

FoodstuffFigures PlanDocument::FiguresOf(const Foodstuff& food, double count) const
{
    FoodstuffFigures fig;
    fig.m_required = RequiredOf(food, -1, count);
    fig.m_cost = food.m_cost;
    fig.m_priority = food.m_priority;
    if (const PantryItem* pItem = m_pantry.Find(food.m_id))
        fig.m_have = pItem->GetTotalQuantity();
    fig.m_lacking = fig.m_required > fig.m_have ? fig.m_required - fig.m_have : 0;
    fig.m_lackingValue = fig.m_lacking * fig.m_cost;
    fig.m_shown = IsShown(fig.m_priority);
    return fig;
}

// ---------------------------------------------------------------- lifecycle

bool PlanDocument::OnNewDocument(const Market& templateCatalog)
{
    m_pathName.clear();
    m_modified = false;
    m_changedOutsideHistory = false;
    m_editor.ClearHistory();
    m_market = Market();
    m_market.Copy(templateCatalog);
    m_pantry = Pantry();
    for (const auto& pAisle : m_market.Aisles())
        for (const auto& pFood : pAisle->Foodstuffs())
            m_pantry.GetOrCreate(pFood->m_id);
    SetShownPriorities(PriorityBit(Priority::Survival));
    OnSetup();
    // A new plan starts with an empty history; a confirmed Setup leaves it modified.
    const bool bModified = m_modified;
    m_editor.ClearHistory();
    m_changedOutsideHistory = bModified;
    return true;
}

bool PlanDocument::OnOpenDocument(const std::string& strPath, std::string* pstrError)
{
    // Stamped before reading: a change made while the file is read then shows up as
    // a change at the next save rather than slipping through.
    const FileStamp stamp = FileStamp::OfFile(strPath);
    // Read into a scratch document so that a failed open leaves this one as it was.
    PlanDocument fresh;
    std::string strError;
    FileDamage damage;
    if (!PantryFile::Load(fresh, strPath, strError, &damage)) {
        if (pstrError != nullptr)
            *pstrError = strError;
        return false;
    }
    TakePlanFrom(fresh);
    m_pathName = strPath;
    m_title = FileNameOf(strPath);
    m_fileStamp = stamp;
    m_fileDamage = damage;
    m_modified = false;
    m_changedOutsideHistory = false;
    m_editor.ClearHistory();
    return true;
}

bool PlanDocument::OnReloadDocument(bool bKeepChanges, std::vector<std::string>* pSkipped, std::string* pstrError)
{
    std::string strError;
    // The way from the file as last opened or saved to the present state, copied:
    // the history is about to start again.
    std::vector<std::pair<EditStep, bool>> moves;
    if (m_pathName.empty()) {
        strError = "the plan has no file to read again";
    } else if (bKeepChanges) {
        std::vector<EditHistory::Move> history;
        if (m_editor.GetHistory().GetMovesSinceClean(history)) {
            for (const EditHistory::Move& move : history)
                moves.emplace_back(*move.pStep, move.bForward);
        } else {
            strError = FileNameOf(m_pathName) + ": the changes since it was last saved are too many to make again";
        }
    }
    const FileStamp stamp = strError.empty() ? FileStamp::OfFile(m_pathName) : FileStamp();
    PlanDocument fresh;
    FileDamage damage;
    if (!strError.empty() || !PantryFile::Load(fresh, m_pathName, strError, &damage)) {
        if (pstrError != nullptr)
            *pstrError = strError;
        return false;
    }
    const std::int32_t nShown = m_shownPriorities;
    const bool bKeepShown = bKeepChanges && m_changedOutsideHistory;

    // Nothing may point into the plan that is about to go.
    const std::vector<DocumentView*> views = m_views;
    for (const auto& pAisle : m_market.Aisles()) {
        for (DocumentView* pView : views)
            pView->LetGo(pAisle.get(), nullptr);
        for (const auto& pFood : pAisle->Foodstuffs())
            for (DocumentView* pView : views)
                pView->LetGo(nullptr, pFood.get());
    }
    TakePlanFrom(fresh);
    m_fileStamp = stamp;
    m_fileDamage = damage;
    m_modified = false;
    m_changedOutsideHistory = false;
    m_editor.ClearHistory();
    UpdateAllViews(nullptr, HintType::PlanReloaded);

    if (bKeepShown && nShown != m_shownPriorities) {
        m_shownPriorities = nShown;
        UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    }
    for (const auto& [step, bForward] : moves)
        if (!m_editor.Reapply(step, bForward) && pSkipped != nullptr)
            pSkipped->push_back(step.strName);
    return true;
}

bool PlanDocument::OnRecoverDocument(const std::string& strRecoveryPath, std::string* pstrError)
{
    PlanDocument fresh;
    RecoveryFile::Header header;
    std::string strError;
    if (!RecoveryFile::Load(strRecoveryPath, fresh, header, strError)) {
        if (pstrError != nullptr)
            *pstrError = strError;
        return false;
    }
    TakePlanFrom(fresh);
    m_pathName = header.m_planPath;
    if (!m_pathName.empty())
        m_title = FileNameOf(m_pathName);
    m_fileStamp = m_pathName.empty() ? FileStamp() : header.m_planStamp;
    // The recovered state replaces the file at the next save; a file that was cut
    // short must not be replaced without the question the open would have led to.
    m_fileDamage = m_pathName.empty() ? FileDamage() : PantryFile::Inspect(m_pathName);
    // No history leads back to the file's state: modified until saved.
    m_editor.ClearHistory();
    SetModifiedFlag(true);
    return true;
}

void PlanDocument::TakePlanFrom(PlanDocument& other)
{
    m_goal = other.m_goal;
    m_family = std::move(other.m_family);
    m_market = std::move(other.m_market);
    m_pantry = std::move(other.m_pantry);
    m_stockHistory = std::move(other.m_stockHistory);
    SetShownPriorities(other.m_shownPriorities);
}

bool PlanDocument::OnSaveDocument(const std::string& strPath, std::string* pstrError)
{
    const std::string bytes = PantryFile::ToText(*this);
    std::string strError;
    if (!FileSaver::Save(strPath, bytes, strError)) {
        if (pstrError != nullptr)
            *pstrError = strError;
        return false;
    }
    SetModifiedFlag(false);
    m_pathName = strPath;
    m_title = FileNameOf(strPath);
    m_fileStamp = FileStamp::OfWrittenFile(strPath, bytes);
    m_fileDamage = FileDamage();
    RetitleReportWindows(m_title);
    return true;
}

bool PlanDocument::HasFileChangedOnDisk() const
{
    return !m_pathName.empty() && !m_fileStamp.StillMatches(m_pathName);
}

std::string PlanDocument::FileNameOf(const std::string& strPath)
{
    const auto pos = strPath.find_last_of("/\\");
    return pos == std::string::npos ? strPath : strPath.substr(pos + 1);
}

// ---------------------------------------------------------------- commands

void PlanDocument::OnSetup()
{
    if (m_setupRunner == nullptr)
        return;
    const SetupSnapshot before = m_editor.SnapshotSetup();
    if (m_setupRunner->RunSetup(*this))
        m_editor.RecordSetup(before);
}

void PlanDocument::TogglePriority(std::int32_t nBit)
{
    m_shownPriorities ^= nBit;
    UpdateAllViews(nullptr, HintType::PrioritiesChanged);
}

ReportWindow*& PlanDocument::ReportWindowSlot(ReportWindowKind kind)
{
    switch (kind) {
    case ReportWindowKind::Summary: return m_summaryFrame;
    case ReportWindowKind::ShoppingList: return m_shoppingFrame;
    case ReportWindowKind::PantryList: return m_pantryListFrame;
    case ReportWindowKind::Rotation: break;
    case ReportWindowKind::Forecast: return m_forecastFrame;
    case ReportWindowKind::Progress: return m_progressFrame;
    case ReportWindowKind::History: return m_historyFrame;
    case ReportWindowKind::ShoppingTrip: return m_tripFrame;
    }
    return m_rotationFrame;
}

ReportWindow* PlanDocument::GetReportWindow(ReportWindowKind kind) const
{
    return const_cast<PlanDocument*>(this)->ReportWindowSlot(kind);
}

void PlanDocument::ToggleReportWindow(ReportWindowKind kind)
{
    ReportWindow*& slot = ReportWindowSlot(kind);
    if (slot != nullptr) {
        // Forget the window before closing it: its closing notice then finds nothing.
        ReportWindow* pWindow = slot;
        slot = nullptr;
        pWindow->Close();
        return;
    }
    if (m_reportFactory == nullptr)
        return;
    ReportWindow* pWindow =
        m_reportFactory->OpenReportWindow(*this, kind, m_title + std::string(ReportWindowTitleSuffix(kind)));
    ReportWindowSlot(kind) = pWindow;
}

void PlanDocument::OnReportWindowClosed(ReportWindow* pWindow)
{
    if (pWindow == nullptr)
        return;
    for (ReportWindowKind kind : kAllReportWindowKinds) {
        ReportWindow*& slot = ReportWindowSlot(kind);
        if (slot == pWindow)
            slot = nullptr;
    }
}

void PlanDocument::RetitleReportWindows(const std::string& strTitle)
{
    for (ReportWindowKind kind : kAllReportWindowKinds)
        if (ReportWindow* pWindow = ReportWindowSlot(kind))
            pWindow->SetTitle(strTitle + std::string(ReportWindowTitleSuffix(kind)));
}

}  // namespace provisio
