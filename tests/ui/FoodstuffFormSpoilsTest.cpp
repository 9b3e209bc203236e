// SPDX-License-Identifier: GPL-3.0-or-later
// The detail form's "Spoils before use:" line under Lacking: shown with the sum of
// the foodstuff's spoiled quantities, and only when there is something to show.

#include "FoodstuffFormTestSupport.h"

using namespace provisio;

namespace {

bool SpoilsShown(const FoodstuffForm& form)
{
    const auto* pLabel = form.findChild<QLabel*>(QStringLiteral("spoilsBeforeUse"));
    return pLabel && pLabel->isVisible();
}

}  // namespace

TEST_F(FoodstuffFormTest, SpoilsBeforeUseShowsWhatWouldExpireUneaten)
{
    // 10 flour per 52 weeks: less than one of the 4 that expire on 1/5/2027 is eaten.
    Select(plan::kFlour);
    EXPECT_TRUE(SpoilsShown(*m_form));
    EXPECT_EQ(Value("spoilsBeforeUse"), "4");
    // Nobody eats plums (nothing is required): all 3 spoil, whatever the far date.
    Select(plan::kPlums);
    EXPECT_EQ(Value("spoilsBeforeUse"), "3");
    // The 5 peaches of 2/1/2028 are eaten in time: no line at all.
    Select(plan::kPeaches);
    EXPECT_FALSE(SpoilsShown(*m_form));
    EXPECT_EQ(Value("spoilsBeforeUse"), "");
    // 20 more that expire in 30 days: none of those gets eaten first either.
    m_doc.GetPantry().AddPurchase(plan::kPeaches, Date::FromYmd(2026, 12, 1), 20, Date::FromYmd(2027, 1, 15));
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kPeaches);
    EXPECT_TRUE(SpoilsShown(*m_form));
    EXPECT_EQ(Value("spoilsBeforeUse"), "20");
    // An aisle has no such line.
    Select(plan::kCanned);
    EXPECT_FALSE(SpoilsShown(*m_form));
}
