// SPDX-License-Identifier: GPL-3.0-or-later
// The Family page: the member list, New and Delete, and every detail field.

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "SetupTestSupport.h"
#include "ui/FamilyPage.h"

using namespace provisio;

namespace {

// Helpers for the Family page of the dialog that the fixture opens. Each call goes through
// m_dialog, so they are valid only while the dialog is open.
class SetupFamilyTest : public SetupTest {
protected:
    FamilyPage& Page() { return *m_dialog->GetFamilyPage(); }
    QTableWidget* List() { return Page().GetMemberList(); }
    // The list as shown: one "name|gender|birthday|factor" text per row.
    QStringList Rows()
    {
        QStringList rows;
        for (int nRow = 0; nRow < List()->rowCount(); ++nRow) {
            QStringList cells;
            for (int nCol = 0; nCol < List()->columnCount(); ++nCol)
                cells.append(List()->item(nRow, nCol)->text());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }
    // A click on the centre of the row's first cell, which selects the whole row.
    void ClickRow(int nRow) { ClickAt(List(), List()->visualItemRect(List()->item(nRow, 0)).center()); }
    void ClickNew() { QTest::mouseClick(Page().GetNewButton(), Qt::LeftButton); }
    void Add(const char* pszName, int nGender, const Date& birthday)
    {
        // Members are added straight to the document, before Open, so the page finds them when it
        // is built.
        m_doc.GetFamily().AddMember(std::make_unique<FamilyMember>(pszName, nGender, birthday));
    }
    // Every detail control and Delete enabled or not, and the factor box on its own.
    void ExpectDetailEnabled(bool bEnabled)
    {
        // The factor box is left out because it follows the custom-factor box rather than the
        // chosen member. The failing control's class name is printed with any mismatch.
        for (QWidget* pControl : std::initializer_list<QWidget*>{Page().GetNameBox(), Page().GetMaleButton(),
                                                                 Page().GetFemaleButton(), Page().GetBirthdayBox(),
                                                                 Page().GetCustomFactorBox(), Page().GetDeleteButton()})
            EXPECT_EQ(pControl->isEnabled(), bEnabled) << pControl->metaObject()->className();
    }
};

TEST_F(SetupFamilyTest, ListHasItsFourColumnsAndDoesNotSortOnAHeaderClick)
{
    Open();
    QStringList headers;
    for (int nCol = 0; nCol < List()->columnCount(); ++nCol)
        headers.append(List()->horizontalHeaderItem(nCol)->text());
    EXPECT_EQ(headers, (QStringList{"Name", "Gender", "Birthday", "Factor"}));
    // The header cannot be clicked and sorting is off, so the list order is the page's own.
    EXPECT_FALSE(List()->horizontalHeader()->sectionsClickable());
    EXPECT_FALSE(List()->isSortingEnabled());
    EXPECT_TRUE(List()->showGrid());
    // Selection covers whole rows.
    EXPECT_EQ(List()->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(SetupFamilyTest, NewTwiceGivesTwoDefaultMembersWithDistinctIds)
{
    Open();
    // With no member chosen, every detail control and Delete are disabled, the name box is empty
    // and neither gender button is checked.
    ExpectDetailEnabled(false);
    EXPECT_TRUE(Page().GetNameBox()->text().isEmpty());
    EXPECT_FALSE(Page().GetMaleButton()->isChecked());
    EXPECT_FALSE(Page().GetFemaleButton()->isChecked());

    ClickNew();
    ClickNew();
    const Family& family = m_doc.GetFamily();
    ASSERT_EQ(family.GetMemberCount(), 2u);
    EXPECT_NE(family.GetMemberAt(0)->m_id, family.GetMemberAt(1)->m_id);
    // New members start with the name "<name>", male, the birthday 12/16/2026 and a factor of
    // 0.50.
    EXPECT_EQ(Rows(), (QStringList{"<name>|Male|12/16/2026|0.50", "<name>|Male|12/16/2026|0.50"}));
    // The second one is current, its row selected, its name ready to be typed over.
    EXPECT_EQ(Page().GetCurrentMember(), family.GetMemberAt(1));
    // Four selected items make one full row across the four columns.
    ASSERT_EQ(List()->selectedItems().size(), 4);
    EXPECT_EQ(Page().GetRowMember(List()->selectedItems().first()->row()), family.GetMemberAt(1));
    // The whole default name is selected, so typing replaces it.
    EXPECT_EQ(Page().GetNameBox()->selectedText(), QStringLiteral("<name>"));
    EXPECT_TRUE(Page().GetMaleButton()->isChecked());
    ExpectDetailEnabled(true);
    // The factor box stays disabled while the custom factor is unticked, although every other
    // detail control is enabled.
    EXPECT_FALSE(Page().GetFactorBox()->isEnabled());
}

// Oldest first; the same birthday goes by name, compared byte by byte.
TEST_F(SetupFamilyTest, ListsOldestFirstThenByName)
{
    // Members are added out of order to show that the list sorts them itself.
    Add("kid", FamilyMember::kMale, Date::FromYmd(2023, 6, 1));
    Add("Pat", FamilyMember::kFemale, Date::FromYmd(1986, 6, 1));
    Add("boy", FamilyMember::kMale, Date::FromYmd(2011, 6, 1));
    Add("Ann", FamilyMember::kFemale, Date::FromYmd(1986, 6, 1));
    Add("ann", FamilyMember::kFemale, Date::FromYmd(1986, 6, 1));
    Open();
    // The three 1986 members share a birthday and are ordered by name byte by byte, so both
    // capitalised names come before "ann". The factors shown are 1.00 for the 1986 adults, 1.50
    // for the boy born in 2011 and 0.50 for the child born in 2023.
    EXPECT_EQ(Rows(), (QStringList{"Ann|Female|6/1/1986|1.00", "Pat|Female|6/1/1986|1.00", "ann|Female|6/1/1986|1.00",
                                   "boy|Male|6/1/2011|1.50", "kid|Male|6/1/2023|0.50"}));
    // Nothing is chosen until a row is clicked.
    EXPECT_EQ(Page().GetCurrentMember(), nullptr);
    EXPECT_TRUE(List()->selectedItems().isEmpty());
}

// The boy becomes a girl: the list shows the new factor at once, the factor box
// only once the member is shown again.
TEST_F(SetupFamilyTest, GenderChangesTheListedFactorButNotTheFactorBox)
{
    Add("Parent", FamilyMember::kMale, Date::FromYmd(1986, 6, 1));
    Add("Teen", FamilyMember::kMale, Date::FromYmd(2011, 6, 1));
    Add("Small", FamilyMember::kFemale, Date::FromYmd(2023, 6, 1));
    Open();
    // Row 1 holds Teen, because the list runs oldest first.
    ClickRow(1);
    ASSERT_EQ(Page().GetCurrentMember()->m_name, "Teen");
    EXPECT_EQ(Page().GetFactorBox()->text(), QStringLiteral("1.50"));

    // Switching to female changes the listed factor for this 2011 birthday from 1.50 to 1.25,
    // while the factor box still shows 1.50.
    QTest::mouseClick(Page().GetFemaleButton(), Qt::LeftButton);
    EXPECT_EQ(Page().GetCurrentMember()->m_gender, FamilyMember::kFemale);
    EXPECT_EQ(Rows().value(1), QStringLiteral("Teen|Female|6/1/2011|1.25"));
    EXPECT_EQ(Page().GetFactorBox()->text(), QStringLiteral("1.50"));
    EXPECT_TRUE(Page().GetFemaleButton()->isChecked());
    EXPECT_FALSE(Page().GetMaleButton()->isChecked());

    // Clicking the checked button again keeps it checked.
    QTest::mouseClick(Page().GetFemaleButton(), Qt::LeftButton);
    EXPECT_TRUE(Page().GetFemaleButton()->isChecked());
    EXPECT_EQ(Page().GetCurrentMember()->m_gender, FamilyMember::kFemale);

    // Another member and back: now the box shows it.
    ClickRow(0);
    ClickRow(1);
    EXPECT_EQ(Page().GetFactorBox()->text(), QStringLiteral("1.25"));
}

TEST_F(SetupFamilyTest, CustomFactorStartsFromTheAgeAndKeepsWhatWasTyped)
{
    // A boy born in 2016, whose age factor is expected to be 0.75.
    Add("Ten", FamilyMember::kMale, Date::FromYmd(2016, 6, 1));
    Open();
    ClickRow(0);
    QLineEdit* pFactor = Page().GetFactorBox();
    QCheckBox* pCustom = Page().GetCustomFactorBox();
    EXPECT_FALSE(pFactor->isEnabled());

    // Ticking the custom factor enables the box, starting from the age factor 0.75.
    QTest::mouseClick(pCustom, Qt::LeftButton);
    EXPECT_TRUE(pFactor->isEnabled());
    EXPECT_EQ(pFactor->text(), QStringLiteral("0.75"));

    Retype(pFactor, QStringLiteral("2"));
    // Moving focus away makes the box take the typed 2, show it as 2.00 and update the list row.
    Leave(pFactor, Page().GetNameBox());
    EXPECT_EQ(pFactor->text(), QStringLiteral("2.00"));
    EXPECT_EQ(Rows().value(0), QStringLiteral("Ten|Male|6/1/2016|2.00"));

    // Unticking shows the age factor again, both in the box and in the list.
    QTest::mouseClick(pCustom, Qt::LeftButton);
    EXPECT_FALSE(pFactor->isEnabled());
    EXPECT_EQ(pFactor->text(), QStringLiteral("0.75"));
    EXPECT_EQ(Rows().value(0), QStringLiteral("Ten|Male|6/1/2016|0.75"));

    // Ticking once more brings back 2.00, because the member's stored factor kept the typed value
    // while the custom factor was off.
    QTest::mouseClick(pCustom, Qt::LeftButton);
    EXPECT_EQ(pFactor->text(), QStringLiteral("2.00"));
    EXPECT_EQ(m_doc.GetFamily().GetMemberAt(0)->m_factor, 2.0);
}

// The factor is the number the text starts with, 0 when none does.
TEST_F(SetupFamilyTest, FactorBoxReadsTheLeadingNumber)
{
    // Each case pairs the typed text with the text shown after leaving the box and the value
    // stored. For example, "1.255" is stored in full but shown rounded as 1.25, " 1.5 people"
    // skips the leading space and ignores the words, and "1e999", which overflows a double, counts
    // as 0.
    const struct {
        const char* pszTyped;
        const char* pszShown;
        double dStored;
    } cases[] = {
        {"2", "2.00", 2.0},   {"1.255", "1.25", 1.255}, {" 1.5 people", "1.50", 1.5},
        {"abc", "0.00", 0.0}, {"", "0.00", 0.0},        {"-1", "-1.00", -1.0},
        {"+.5", "0.50", 0.5}, {"nan", "0.00", 0.0},     {"1e999", "0.00", 0.0},
    };
    Add("Adult", FamilyMember::kFemale, Date::FromYmd(1980, 1, 1));
    Open();
    ClickRow(0);
    // The custom factor is ticked once, before the loop, so the factor box is editable for every
    // case.
    QTest::mouseClick(Page().GetCustomFactorBox(), Qt::LeftButton);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        Retype(Page().GetFactorBox(), QString::fromLatin1(c.pszTyped));
        Leave(Page().GetFactorBox(), Page().GetNameBox());
        EXPECT_EQ(Page().GetFactorBox()->text(), QString::fromLatin1(c.pszShown));
        // The stored value keeps more precision than the two decimals shown, hence the
        // floating-point comparison.
        EXPECT_DOUBLE_EQ(m_doc.GetFamily().GetMemberAt(0)->m_factor, c.dStored);
        EXPECT_EQ(List()->item(0, FamilyPage::COL_FACTOR)->text(), QString::fromLatin1(c.pszShown));
    }
}

// Leaving the birthday box: a date is taken and the factor follows; anything else
// is refused with the message, the member keeps its birthday and the box the text
// as typed.
TEST_F(SetupFamilyTest, BirthdayBoxTakesADateAndRefusesAnythingElse)
{
    // The two accepted texts set the birthday and the factor that follows from it. The refused
    // ones leave the last accepted date, 2016, and its factor 0.75, and raise one error each.
    const struct {
        const char* pszTyped;
        Date stored;
        const char* pszFactor;
        bool bRefused;
    } cases[] = {
        {"6/1/2011", Date::FromYmd(2011, 6, 1), "1.50", false},
        {"2016-06-01", Date::FromYmd(2016, 6, 1), "0.75", false},
        {"someday", Date::FromYmd(2016, 6, 1), "0.75", true},
        {"2/30/2000", Date::FromYmd(2016, 6, 1), "0.75", true},
        {"", Date::FromYmd(2016, 6, 1), "0.75", true},
    };
    // The 1970 birthday is replaced by the first case's 2011 date, which changes the factor to
    // 1.50.
    Add("Someone", FamilyMember::kMale, Date::FromYmd(1970, 1, 1));
    Open();
    ClickRow(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        // Errors are cleared for each case, so the count checked below belongs to that case alone.
        m_prompts.m_errors.clear();
        Retype(Page().GetBirthdayBox(), QString::fromLatin1(c.pszTyped));
        Leave(Page().GetBirthdayBox(), Page().GetNameBox());
        const FamilyMember* pMember = m_doc.GetFamily().GetMemberAt(0);
        EXPECT_EQ(pMember->m_birthday, c.stored);
        EXPECT_EQ(m_prompts.m_errors.size(), c.bRefused ? 1 : 0);
        // The box keeps the text as typed, even when the text is refused.
        EXPECT_EQ(Page().GetBirthdayBox()->text(), QString::fromLatin1(c.pszTyped));
        EXPECT_EQ(Page().GetFactorBox()->text(), QString::fromLatin1(c.pszFactor));
        // The list cell shows the stored birthday in the date's own format, not the typed text.
        EXPECT_EQ(List()->item(0, FamilyPage::COL_BIRTHDAY)->text(), QString::fromStdString(c.stored.Format()));
    }
}

// A typed name shows in the member's row at once, and the row keeps its place
// until the name is done: a click on the list then chooses the row that was under
// the mouse, and the list is sorted after it.
TEST_F(SetupFamilyTest, TypingANameRenamesTheMemberInPlaceAndSortsWhenTheNameIsDone)
{
    // Both members share a birthday, so their names decide the order, and Amy is listed first.
    Add("Zed", FamilyMember::kMale, Date::FromYmd(1990, 1, 1));
    Add("Amy", FamilyMember::kFemale, Date::FromYmd(1990, 1, 1));
    // The document keeps insertion order, so index 0 is Zed although the list shows him second.
    const FamilyMember* pZed = m_doc.GetFamily().GetMemberAt(0);
    const FamilyMember* pAmy = m_doc.GetFamily().GetMemberAt(1);
    // Tab keeps Zed as the current member. A click on row 0, which still shows Amy while the name
    // is being edited, chooses Amy.
    const struct {
        const char* pszHow;
        std::function<void()> leave;
        const FamilyMember* pCurrentAfter;
    } cases[] = {
        {"Tab to the next box", [this] { QTest::keyClick(Page().GetNameBox(), Qt::Key_Tab); }, pZed},
        {"a click on Amy's row", [this] { ClickRow(0); }, pAmy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszHow);
        // The name is reset because the previous case accepted Zed's renaming to "Abe".
        m_doc.GetFamily().GetMemberAt(0)->m_name = "Zed";
        Open();
        ClickRow(1);
        ASSERT_EQ(Page().GetCurrentMember(), pZed);
        // Typing renames the member in the document at once.
        Retype(Page().GetNameBox(), QStringLiteral("Abe"));
        EXPECT_EQ(pZed->m_name, "Abe");
        // While the name is being typed, the rows keep their places even though "Abe" sorts before
        // "Amy", and the selection stays on the renamed member.
        EXPECT_EQ(Rows(), (QStringList{"Amy|Female|1/1/1990|1.00", "Abe|Male|1/1/1990|1.00"}));
        EXPECT_EQ(Page().GetRowMember(List()->selectedItems().value(0)->row()), pZed);

        c.leave();
        EXPECT_EQ(Page().GetCurrentMember(), c.pCurrentAfter);
        // Once the name is done the list is sorted again and the selection follows the current
        // member.
        EXPECT_EQ(Rows(), (QStringList{"Abe|Male|1/1/1990|1.00", "Amy|Female|1/1/1990|1.00"}));
        EXPECT_EQ(Page().GetRowMember(List()->selectedItems().value(0)->row()), c.pCurrentAfter);
        // Accepting closes this dialog, so the next case opens a fresh one.
        m_dialog->accept();
    }
}

// Delete takes the member away without asking; Cancel brings it back, OK not.
TEST_F(SetupFamilyTest, DeleteIsUndoneByCancelAndKeptByOk)
{
    // Cancel runs first. It brings both members back, so the OK pass starts from the same two
    // members without adding them again.
    for (bool bOk : {false, true}) {
        SCOPED_TRACE(bOk);
        if (m_doc.GetFamily().GetMemberCount() == 0) {
            Add("Old", FamilyMember::kMale, Date::FromYmd(1950, 1, 1));
            Add("Young", FamilyMember::kFemale, Date::FromYmd(2000, 1, 1));
        }
        const std::int32_t nOld = m_doc.GetFamily().GetMemberAt(0)->m_id;
        Open();
        ClickRow(0);
        QTest::mouseClick(Page().GetDeleteButton(), Qt::LeftButton);
        // The prompts object recorded no question, so Delete asks nothing.
        EXPECT_TRUE(m_prompts.m_questions.isEmpty());
        EXPECT_EQ(Page().GetCurrentMember(), nullptr);
        ExpectDetailEnabled(false);
        EXPECT_TRUE(Page().GetNameBox()->text().isEmpty());
        // Only the younger member is left in the list, and no member is chosen.
        EXPECT_EQ(Rows(), QStringList{QStringLiteral("Young|Female|1/1/2000|1.00")});
        if (bOk) {
            QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton);
            ASSERT_EQ(m_doc.GetFamily().GetMemberCount(), 1u);
            EXPECT_EQ(m_doc.GetFamily().GetMemberAt(0)->m_name, "Young");
        } else {
            QTest::mouseClick(m_dialog->GetCancelButton(), Qt::LeftButton);
            ASSERT_EQ(m_doc.GetFamily().GetMemberCount(), 2u);
            // Cancel restores the deleted member with its original id, not a new member of the
            // same name.
            EXPECT_EQ(m_doc.GetFamily().GetMemberAt(0)->m_id, nOld);
            EXPECT_EQ(m_doc.GetFamily().GetMemberAt(0)->m_name, "Old");
        }
    }
}

// A member added while the old one is deleted never takes its id, so Cancel can
// restore both lists cleanly.
TEST_F(SetupFamilyTest, NewAfterDeleteGetsAFreshIdAndCancelRestoresTheOldOne)
{
    Add("Only", FamilyMember::kMale, Date::FromYmd(1970, 1, 1));
    const std::int32_t nOnly = m_doc.GetFamily().GetMemberAt(0)->m_id;
    Open();
    ClickRow(0);
    QTest::mouseClick(Page().GetDeleteButton(), Qt::LeftButton);
    // Five new members are added after the deletion, to give a reused id more than one chance to
    // show up.
    for (int i = 0; i < 5; ++i)
        ClickNew();
    // None of the new members may carry the deleted member's id.
    for (std::size_t i = 0; i < m_doc.GetFamily().GetMemberCount(); ++i)
        EXPECT_NE(m_doc.GetFamily().GetMemberAt(i)->m_id, nOnly);
    m_dialog->reject();
    ASSERT_EQ(m_doc.GetFamily().GetMemberCount(), 1u);
    // After Cancel only the original member remains, with its id.
    EXPECT_EQ(m_doc.GetFamily().GetMemberAt(0)->m_id, nOnly);
}

TEST_F(SetupFamilyTest, AClickBelowTheRowsLeavesNoMemberChosen)
{
    Add("One", FamilyMember::kMale, Date::FromYmd(1970, 1, 1));
    Open();
    ClickRow(0);
    ASSERT_NE(Page().GetCurrentMember(), nullptr);
    // The click lands 3 pixels above the viewport's bottom edge, below the single row.
    ClickAt(List(), QPoint(10, List()->viewport()->height() - 3));
    EXPECT_EQ(Page().GetCurrentMember(), nullptr);
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    ExpectDetailEnabled(false);
    // With nobody chosen, Delete is unavailable and the family untouched.
    QTest::mouseClick(Page().GetDeleteButton(), Qt::LeftButton);
    // The family still has its one member, because Delete is disabled with nobody chosen.
    EXPECT_EQ(m_doc.GetFamily().GetMemberCount(), 1u);
}

}  // namespace
