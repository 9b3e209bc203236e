// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Shopping List: every lacking foodstuff of a shown priority with the quantity
// to buy and its cost. With "Show Everything Lacking" (the default) the quantity is
// the whole lacking quantity; without it, as many units as the amount pays for, up
// to the lacking quantity, each foodstuff measured against the whole amount by
// itself (so the Cost column may add up to more than the amount); a foodstuff of
// which not one unit fits is left out. Eight columns, key code = column.
//
// The window's amount field and check box map onto it:
//     check box clicked              SetShowAll(checked); field enabled = IsAmountEnabled()
//     amount field gains the focus   show GetAmountEditText() ("100.00"), selected
//     amount field loses the focus   EnterAmount(field text); show GetAmountText()
//     otherwise                      the field shows GetAmountText() ("$100.00")
//     header click                   first put GetAmountText() back in the field (an
//                                    amount being typed is dropped), then OnColumnClick
// Each of SetShowAll, SetBudget and a changed amount rebuilds the rows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ReportRows.h"

namespace provisio {

class ShoppingListRows final : public ReportRows {
public:
    // Key codes (= column indexes).
    enum Key { Aisle, Item, Quantity, Unit, Lack, Cost, Vendor, Priority };

    static constexpr std::uint32_t kDefaultBudget = 10000;  // $100.00

    // Built from doc with "Show Everything Lacking" and $100.00, ordered by Aisle, Item.
    explicit ShoppingListRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

    // ---- "Show Everything Lacking".
    bool GetShowAll() const { return m_showAll; }
    // Sets the check box state and rebuilds.
    void SetShowAll(bool bShowAll);
    // The amount field takes input only while the check box is clear.
    bool IsAmountEnabled() const { return !m_showAll; }

    // ---- The amount, in cents.
    std::uint32_t GetBudget() const { return m_budget; }
    // Sets the amount, shows it as "$%.2f" and rebuilds.
    void SetBudget(std::uint32_t nCents);
    // The field's text when it does not have the focus: "$100.00".
    const std::string& GetAmountText() const { return m_amountText; }
    // The field's text while it has the focus: "100.00".
    std::string GetAmountEditText() const;
    // The field lost the focus with this text in it: the amount it holds as
    // Money::FromText reads it. When that equals the current amount only the shown
    // text is restored ("$" added back) and false is returned; otherwise the amount is
    // taken, the rows are rebuilt and true is returned.
    bool EnterAmount(std::string_view text);

protected:
    void BuildFoodstuff(const provisio::Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows) override;

private:
    bool m_showAll = true;
    std::uint32_t m_budget = kDefaultBudget;
    std::string m_amountText;
};

}  // namespace provisio
