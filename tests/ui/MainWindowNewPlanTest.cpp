// SPDX-License-Identifier: GPL-3.0-or-later
// File > New when the starter catalog could not be read: the person is told where
// it was looked for and chooses between a plan with an empty catalog and none.

#include "UiTestSupport.h"

using namespace provisio;

TEST_F(MainWindowTest, NewWithoutAStarterCatalogAsksFirst)
{
    const QString strProblem =
        QStringLiteral("supermarket.pvm was not found; looked for /a/supermarket.pvm, /b/supermarket.pvm.");
    m_main->SetTemplateCatalogProblem(strProblem);

    m_prompts.m_yesNo.push_back(false);
    Commands().newPlan->trigger();
    EXPECT_TRUE(m_main->GetDocuments().empty());
    ASSERT_EQ(m_prompts.m_questions.size(), 1);
    EXPECT_EQ(m_prompts.m_questions.front(),
              strProblem + QStringLiteral("\nStart the new plan with an empty catalog?"));
    EXPECT_TRUE(m_prompts.m_warnings.front());

    m_prompts.m_yesNo.push_back(true);
    Commands().newPlan->trigger();
    ASSERT_EQ(m_main->GetDocuments().size(), 1u);
    EXPECT_EQ(m_main->GetDocuments().front()->GetMarket().GetFoodstuffCount(), 0);
    EXPECT_EQ(m_main->GetPantryFrames(*m_main->GetDocuments().front()).size(), 1);

    // With a catalog read, New asks nothing.
    m_main->SetTemplateCatalogProblem(QString());
    Commands().newPlan->trigger();
    EXPECT_EQ(m_main->GetDocuments().size(), 2u);
    EXPECT_EQ(m_prompts.m_questions.size(), 2);
}
