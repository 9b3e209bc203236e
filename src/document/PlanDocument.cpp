// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PlanDocument.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/FileSaver.h"
#include "document/PantryFile.h"
#include "document/DocumentView.h"
#include "document/RecoveryFile.h"
#include "document/WindowHooks.h"
#include "model/Clock.h"

namespace {

// How many of the time unit fit in a period of w weeks.
double PeriodFactor(std::int32_t nTime, std::uint32_t w) {
    switch (nTime) {
    case Foodstuff::TIME_WEEK: return static_cast<double>(w);
    case Foodstuff::TIME_MONTH: return static_cast<double>(w) * 0.25;  // a month counts as 4 weeks
    case Foodstuff::TIME_YEAR: return static_cast<double>(w) * 0.019230769230769232;  // w / 52
    case Foodstuff::TIME_GOAL_PERIOD: return 1.0;
    default: return 0.0;
    }
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                             : a + b;
}

}  // namespace

PlanDocument::PlanDocument() = default;
PlanDocument::~PlanDocument() = default;

// ---------------------------------------------------------------- views

void PlanDocument::AddView(DocumentView* pView) {
    if (pView != nullptr && std::find(m_views.begin(), m_views.end(), pView) == m_views.end())
        m_views.push_back(pView);
}

void PlanDocument::RemoveView(DocumentView* pView) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
}

void PlanDocument::UpdateAllViews(DocumentView* pSender, const UpdateHint* pHint) {
    // The side effect comes first, so every view sees the flag and the cache as
    // they will stay.
    if (pHint != nullptr) {
        switch (pHint->m_nType) {
        case HintType::Select:
            if (m_pActivator != nullptr) m_pActivator->ActivatePantryWindows(*this);
            break;
        case HintType::ItemChanged:
            AdjustLackingCost(pHint->m_nID);
            MarkChanged();
            break;
        case HintType::ItemDeleted:
        case HintType::DocumentChanged:
        case HintType::PrioritiesChanged:
            m_bLackingCostValid = false;
            MarkChanged();
            break;
        case HintType::ItemAdded:
        case HintType::NameChanged:
        case HintType::ItemMoved:
        case HintType::AisleAdded:
        case HintType::AisleDeleted:
            MarkChanged();
            break;
        default:
            break;
        }
    }
    // A view may attach or detach views (closing a window) while it reacts; walk a
    // copy and skip any view that has gone in the meantime.
    const std::vector<DocumentView*> views = m_views;
    for (DocumentView* pView : views) {
        if (pView == pSender) continue;
        if (std::find(m_views.begin(), m_views.end(), pView) == m_views.end()) continue;
        pView->OnUpdate(pSender, pHint);
    }
}

void PlanDocument::MarkChanged() {
    m_bModified = true;
    // Inside an editor operation the step carries the change and the editor sets
    // the flag from the clean point when the operation is over.
    if (m_nEditDepth == 0) m_bChangedOutsideHistory = true;
}

void PlanDocument::SetModifiedFlag(bool bModified) {
    m_bModified = bModified;
    m_bChangedOutsideHistory = bModified;
    if (!bModified) m_editor.MarkClean();
}

void PlanDocument::UpdateAllViews(DocumentView* pSender, HintType type, std::int32_t nID) {
    const UpdateHint hint(type, nID);
    UpdateAllViews(pSender, &hint);
}

bool PlanDocument::CommitPendingEdits() {
    // Writing a value broadcasts, and a view may go away while it reacts.
    const std::vector<DocumentView*> views = m_views;
    for (DocumentView* pView : views) {
        if (std::find(m_views.begin(), m_views.end(), pView) == m_views.end()) continue;
        if (!pView->CommitPendingEdits()) return false;
    }
    return true;
}

// ---------------------------------------------------------------- figures

std::uint32_t PlanDocument::GetRequired(std::int32_t nID, std::int32_t nWeeks, std::uint32_t* pCost,
                                   std::int32_t* pPriority) const {
    // Looked up as a foodstuff: an aisle that happens to share the identifier
    // (16768 belongs to both ranges) must not hide the foodstuff's requirement.
    const Foodstuff* pFood = m_market.FindFoodstuff(nID);
    if (pFood == nullptr) return 0;
    if (pPriority != nullptr) *pPriority = pFood->m_nPriority;
    if (pCost != nullptr) *pCost = pFood->m_nCost;
    return RequiredOf(*pFood, nWeeks, m_family.CountGroup(pFood->m_nGroup));
}

std::uint32_t PlanDocument::RequiredOf(const Foodstuff& food, std::int32_t nWeeks, double count) const {
    if (nWeeks < 0) nWeeks = m_goal.m_nWeeks;
    const double f = PeriodFactor(food.m_nTime, static_cast<std::uint32_t>(nWeeks));
    const double p = static_cast<double>(food.m_nQuantity) * f;
    const double r = count * p + 0.6;
    // Anything a 32-bit count cannot hold (a negative custom factor, absurd
    // quantities) is held at the nearest bound instead of wrapping.
    if (!(r >= 1.0)) return 0;
    if (r >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(r);
}

std::uint64_t PlanDocument::LackingCostOf(const PantryItem& item, std::int32_t nWeeks,
                                     std::vector<std::pair<std::int32_t, double>>& counts) const {
    const Foodstuff* pFood = m_market.FindFoodstuff(item.m_nID);
    if (pFood == nullptr || !IsShown(pFood->m_nPriority)) return 0;  // an item without a foodstuff stays unshown
    // A plan uses a handful of groups: each is counted once, not once per foodstuff.
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == pFood->m_nGroup; });
    if (it == counts.end()) it = counts.emplace(counts.end(), pFood->m_nGroup, m_family.CountGroup(pFood->m_nGroup));
    const std::uint64_t required = RequiredOf(*pFood, nWeeks, it->second);
    const std::uint64_t have = item.GetTotalQuantity();
    return have < required ? (required - have) * pFood->m_nCost : 0;
}

std::uint64_t PlanDocument::GetLackingCost(std::int32_t nWeeks) const {
    const bool bGoalPeriod = nWeeks < 0;
    if (bGoalPeriod && m_bLackingCostValid) return m_nLackingCost;
    std::uint64_t sum = 0;
    if (bGoalPeriod) {
        m_lackingCosts.clear();
        m_lackingCostCounts = m_family.GetGroupCounts();
    }
    std::vector<std::pair<std::int32_t, double>> counts;
    for (std::size_t i = 0;; ++i) {
        const PantryItem* pItem = m_pantry.GetItemAt(i);
        if (pItem == nullptr) break;
        const std::uint64_t part = LackingCostOf(*pItem, nWeeks, counts);
        sum = SaturatingAdd(sum, part);
        if (bGoalPeriod) m_lackingCosts.emplace_back(pItem->m_nID, part);
    }
    if (bGoalPeriod) {
        m_nLackingCost = sum;
        m_bLackingCostValid = true;
    }
    return sum;
}

void PlanDocument::AdjustLackingCost(std::int32_t nID) {
    if (!m_bLackingCostValid) return;
    // Exact only while the sum has not been held at the bound (then it is the true
    // sum, which holds the old part of this item) and while every other part is
    // what it would be now: the family's counts follow the clock.
    const auto it = std::lower_bound(m_lackingCosts.begin(), m_lackingCosts.end(), nID,
                                     [](const auto& entry, std::int32_t id) { return entry.first < id; });
    const PantryItem* pItem = m_pantry.Find(nID);
    if (m_nLackingCost == std::numeric_limits<std::uint64_t>::max() || it == m_lackingCosts.end() ||
        it->first != nID || pItem == nullptr || m_family.GetGroupCounts() != m_lackingCostCounts) {
        m_bLackingCostValid = false;
        return;
    }
    std::vector<std::pair<std::int32_t, double>> counts;
    const std::uint64_t part = LackingCostOf(*pItem, -1, counts);
    m_nLackingCost = SaturatingAdd(m_nLackingCost - it->second, part);
    it->second = part;
}

std::int32_t PlanDocument::GetIntervalCount(const Date& dtGoal, std::int32_t nInterval) const {
    const Date now = Clock::Now();
    if (!dtGoal.IsValid() || !now.IsValid()) return 1;
    const double weeks = std::trunc(dtGoal.DaysSince(now) * 0.14285714285714285);
    // A goal date already past: everything lacking is due now, in one purchase.
    if (weeks < 0.0) return 1;
    const auto left = static_cast<std::int32_t>(std::min(weeks, 2147483647.0));
    const std::int32_t count = PurchasesInWeeks(nInterval, left);
    return count == 0 ? 1 : count;
}

std::uint64_t PlanDocument::GetBudgetPerInterval(std::int32_t nWeeks, const Date& dtGoal,
                                            std::int32_t nInterval) const {
    return GetLackingCost(nWeeks) / static_cast<std::uint64_t>(GetIntervalCount(dtGoal, nInterval));
}

void PlanDocument::SetShownPriorities(std::int32_t nMask) {
    m_nShownPriorities = nMask;
    m_bLackingCostValid = false;
}

FoodstuffFigures PlanDocument::GetFoodstuffFigures(std::int32_t nID) const {
    FoodstuffFigures fig;
    fig.m_nRequired = GetRequired(nID, -1, &fig.m_nCost, &fig.m_nPriority);
    if (const PantryItem* pItem = m_pantry.Find(nID)) fig.m_nHave = pItem->GetTotalQuantity();
    fig.m_nLacking = fig.m_nRequired > fig.m_nHave ? fig.m_nRequired - fig.m_nHave : 0;
    fig.m_nLackingValue = fig.m_nLacking * fig.m_nCost;
    fig.m_bShown = IsShown(fig.m_nPriority);
    return fig;
}

// ---------------------------------------------------------------- lifecycle

bool PlanDocument::OnNewDocument(const Market& templateCatalog) {
    m_strPathName.clear();
    m_bModified = false;
    m_bChangedOutsideHistory = false;
    m_editor.ClearHistory();
    m_market = Market();
    m_market.Copy(templateCatalog);
    m_pantry = Pantry();
    for (const auto& pAisle : m_market.Aisles())
        for (const auto& pFood : pAisle->Foodstuffs()) m_pantry.GetOrCreate(pFood->m_nID);
    SetShownPriorities(PriorityBit(Priority::Survival));
    OnSetup();
    // A new plan starts with an empty history; a confirmed Setup leaves it modified.
    const bool bModified = m_bModified;
    m_editor.ClearHistory();
    m_bChangedOutsideHistory = bModified;
    return true;
}

bool PlanDocument::OnOpenDocument(const std::string& strPath, std::string* pstrError) {
    // Stamped before reading: a change made while the file is read then shows up as
    // a change at the next save rather than slipping through.
    const FileStamp stamp = FileStamp::OfFile(strPath);
    // Read into a scratch document so that a failed open leaves this one as it was.
    PlanDocument fresh;
    std::string strError;
    if (!PantryFile::Load(fresh, strPath, strError)) {
        if (pstrError != nullptr) *pstrError = strError;
        return false;
    }
    TakePlanFrom(fresh);
    m_strPathName = strPath;
    m_strTitle = FileNameOf(strPath);
    m_fileStamp = stamp;
    m_bModified = false;
    m_bChangedOutsideHistory = false;
    m_editor.ClearHistory();
    return true;
}

bool PlanDocument::OnRecoverDocument(const std::string& strRecoveryPath, std::string* pstrError) {
    PlanDocument fresh;
    RecoveryFile::Header header;
    std::string strError;
    if (!RecoveryFile::Load(strRecoveryPath, fresh, header, strError)) {
        if (pstrError != nullptr) *pstrError = strError;
        return false;
    }
    TakePlanFrom(fresh);
    m_strPathName = header.m_strPlanPath;
    if (!m_strPathName.empty()) m_strTitle = FileNameOf(m_strPathName);
    m_fileStamp = m_strPathName.empty() ? FileStamp() : header.m_planStamp;
    // No history leads back to the file's state: modified until saved.
    m_editor.ClearHistory();
    SetModifiedFlag(true);
    return true;
}

void PlanDocument::TakePlanFrom(PlanDocument& other) {
    m_goal = other.m_goal;
    m_family = std::move(other.m_family);
    m_market = std::move(other.m_market);
    m_pantry = std::move(other.m_pantry);
    SetShownPriorities(other.m_nShownPriorities);
}

bool PlanDocument::OnSaveDocument(const std::string& strPath, std::string* pstrError) {
    const std::string bytes = PantryFile::ToText(*this);
    std::string strError;
    if (!FileSaver::Save(strPath, bytes, strError)) {
        if (pstrError != nullptr) *pstrError = strError;
        return false;
    }
    SetModifiedFlag(false);
    m_strPathName = strPath;
    m_strTitle = FileNameOf(strPath);
    m_fileStamp = FileStamp::OfWrittenFile(strPath, bytes);
    RetitleReportWindows(m_strTitle);
    return true;
}

bool PlanDocument::HasFileChangedOnDisk() const {
    return !m_strPathName.empty() && !m_fileStamp.StillMatches(m_strPathName);
}

std::string PlanDocument::FileNameOf(const std::string& strPath) {
    const auto pos = strPath.find_last_of("/\\");
    return pos == std::string::npos ? strPath : strPath.substr(pos + 1);
}

// ---------------------------------------------------------------- commands

void PlanDocument::OnSetup() {
    if (m_pSetupRunner == nullptr) return;
    const SetupSnapshot before = m_editor.SnapshotSetup();
    if (m_pSetupRunner->RunSetup(*this)) m_editor.RecordSetup(before);
}

void PlanDocument::TogglePriority(std::int32_t nBit) {
    m_nShownPriorities ^= nBit;
    UpdateAllViews(nullptr, HintType::PrioritiesChanged);
}

ReportWindow*& PlanDocument::ReportWindowSlot(ReportWindowKind kind) {
    switch (kind) {
    case ReportWindowKind::Summary: return m_pSummaryFrame;
    case ReportWindowKind::ShoppingList: return m_pShoppingFrame;
    case ReportWindowKind::PantryList: return m_pPantryListFrame;
    case ReportWindowKind::Rotation: break;
    case ReportWindowKind::Forecast: return m_pForecastFrame;
    case ReportWindowKind::Progress: return m_pProgressFrame;
    }
    return m_pRotationFrame;
}

ReportWindow* PlanDocument::GetReportWindow(ReportWindowKind kind) const {
    return const_cast<PlanDocument*>(this)->ReportWindowSlot(kind);
}

void PlanDocument::ToggleReportWindow(ReportWindowKind kind) {
    ReportWindow*& slot = ReportWindowSlot(kind);
    if (slot != nullptr) {
        // Forget the window before closing it: its closing notice then finds nothing.
        ReportWindow* pWindow = slot;
        slot = nullptr;
        pWindow->Close();
        return;
    }
    if (m_pReportFactory == nullptr) return;
    ReportWindow* pWindow = m_pReportFactory->OpenReportWindow(
        *this, kind, m_strTitle + std::string(ReportWindowTitleSuffix(kind)));
    ReportWindowSlot(kind) = pWindow;
}

void PlanDocument::OnReportWindowClosed(ReportWindow* pWindow) {
    if (pWindow == nullptr) return;
    for (ReportWindowKind kind : kAllReportWindowKinds) {
        ReportWindow*& slot = ReportWindowSlot(kind);
        if (slot == pWindow) slot = nullptr;
    }
}

void PlanDocument::RetitleReportWindows(const std::string& strTitle) {
    for (ReportWindowKind kind : kAllReportWindowKinds)
        if (ReportWindow* pWindow = ReportWindowSlot(kind))
            pWindow->SetTitle(strTitle + std::string(ReportWindowTitleSuffix(kind)));
}
