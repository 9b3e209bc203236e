// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PurchaseEntry.h"

#include "cli/PlanItem.h"
#include "document/PlanDocument.h"
#include "model/Money.h"
#include "model/NameFolding.h"
#include "model/ShelfLife.h"

namespace provisio {

// Parses into a local first, so day is only written when the text is a valid date.
bool ParseDay(std::string_view text, Date& day)
{
    Date parsed;
    if (!Date::Parse(text, parsed) || !parsed.IsValid())
        return false;
    // Drops the time of day, so a date given with a time still compares as that day alone.
    day = parsed.DatePart();
    return true;
}

bool ParsePrice(std::string_view text, std::uint32_t& cents)
{
    std::string_view price = TrimBlanks(text);
    if (price.starts_with('$'))
        price.remove_prefix(1);
    // Any minus sign is refused outright, whatever IsAmountText accepts, because cents is
    // unsigned.
    if (!Money::IsAmountText(price) || price.find('-') != std::string_view::npos)
        return false;
    cents = Money::FromText(price).StoredCents();
    return true;
}

std::string PriceProblem(std::string_view what, std::string_view text)
{
    return std::string(what) + " must be an amount such as 12.50, not '" + std::string(text) + "'";
}

std::string DayProblem(std::string_view what, std::string_view text)
{
    return std::string(what) + " takes a date such as 3/7/2026 or 2026-03-07, not '" + std::string(text) + "'";
}

std::string PurchaseExpiration(const PlanDocument& doc, std::int32_t id, const Date& purchased, const Date* given,
                               std::string_view what, Date& expires)
{
    const Foodstuff* food = doc.GetMarket().FindFoodstuff(id);
    // An id with no foodstuff counts as a shelf life of 0, so it is treated as goods that do not
    // expire.
    const std::int32_t months = food ? food->m_shelfLife : 0;
    if (months == 0) {
        // A date given for such goods is refused rather than dropped, and expires is left
        // untouched on every error return.
        if (given)
            return PlanItemPath(doc, id) + " does not expire; leave out " + std::string(what);
        expires = Date::Null();
        return {};
    }
    if (!given) {
        expires = ExpirationAfter(purchased, months);
        return {};
    }
    // Goods cannot expire before they were bought; such a date is a slip (the two
    // dates swapped, a wrong year) that would put the purchase first in the
    // Rotation list and the Spoilage Forecast.
    if (*given < purchased)
        return std::string(what) + " " + given->Format() + " is before the day of the purchase, " + purchased.Format();
    expires = *given;
    return {};
}

}  // namespace provisio
