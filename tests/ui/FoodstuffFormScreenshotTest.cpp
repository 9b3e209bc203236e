// SPDX-License-Identifier: GPL-3.0-or-later
// Not a check: renders a pantry window with a foodstuff selected into
// docs/screenshots/pantry-window.png for the README. Run it on purpose with
//   provisio_ui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'

#include <QDir>
#include <QPixmap>

#include "../support/TestPaths.h"
#include "UiTestSupport.h"
#include "model/FamilyMember.h"

using namespace provisio;

// The DISABLED_ prefix makes gtest skip this unless disabled tests are asked for. Three family
// members and two wheat purchases give the window figures to show.
TEST_F(MainWindowTest, DISABLED_PantryWindowScreenshot)
{
    PlanDocument& doc = OpenCatalog();
    Family& family = doc.GetFamily();
    family.AddMember(std::make_unique<FamilyMember>("Anna", FamilyMember::kFemale, Date::FromYmd(1984, 3, 2)));
    family.AddMember(std::make_unique<FamilyMember>("Ben", FamilyMember::kMale, Date::FromYmd(1982, 7, 19)));
    family.AddMember(std::make_unique<FamilyMember>("Clara", FamilyMember::kFemale, Date::FromYmd(2015, 5, 8)));
    // Identifier 101 must be in the opened catalog, since Select below looks up the tree node with
    // that identifier.
    PantryItem& wheat = doc.GetPantry().GetOrCreate(101);
    wheat.AddPurchase(Date::FromYmd(2026, 4, 12), 200, Date::FromYmd(2056, 4, 12));
    wheat.AddPurchase(Date::FromYmd(2026, 9, 3), 150, Date::FromYmd(2056, 9, 3));
    // DocumentChanged with a null sender makes every view reload everything, including the
    // purchases added straight into the model.
    doc.UpdateAllViews(nullptr, HintType::DocumentChanged, 0);

    m_main->resize(1120, 700);
    Tree().expandAll();
    Select(Tree(), 101);
    // Pending events are processed so that the layout, the expansion and the selection are painted
    // before the grab.
    QApplication::processEvents();

    // The folder is reached relative to the test data directory, and mkpath creates it if it is
    // missing.
    const QString strDir = QString::fromUtf8(TestPaths::Data()) + QStringLiteral("/../../docs/screenshots");
    ASSERT_TRUE(QDir().mkpath(strDir));
    const QPixmap shot = m_main->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(strDir + QStringLiteral("/pantry-window.png")));
}
