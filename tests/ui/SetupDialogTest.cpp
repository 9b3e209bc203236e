// SPDX-License-Identifier: GPL-3.0-or-later
// The Setup dialog as a whole: which Goals page it shows, the page list, the keys
// that close it and those that must not, and what OK and Cancel leave in the document.

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>

#include "SetupTestSupport.h"
#include "document/UpdateHint.h"
#include "ui/Calendar.h"
#include "ui/FamilyPage.h"
#include "ui/GoalsDatePage.h"
#include "ui/GoalsPage.h"
#include "ui/VendorsPage.h"

using namespace provisio;

namespace {

using SetupDialogTest = SetupTest;

// Opening after opening, each with or without Shift held: the Goals page shown and
// the value left in the settings.
TEST_F(SetupDialogTest, WhichGoalFollowsTheSettingAndShiftSwitchesIt)
{
    // Each row describes one opening of the dialog. It gives whether Shift is held, whether the
    // date-box form of the Goals page is expected rather than the calendar form, and the text
    // expected under the settings key once the dialog is open.
    struct Step {
        bool bShift;
        bool bDatePage;
        const char* pszStored;
    };
    // The table walks the setting through its states. It starts absent, then Shift turns it to
    // "TRUE", plain openings keep it, Shift turns it back, and a last plain opening keeps that.
    const Step steps[] = {
        {false, false, ""},                        // missing: the calendar, and the choice is written down
        {true, true, "TRUE"},                      // Shift switches to the date box ...
        {false, true, "TRUE"},                     // ... and it stays
        {false, true, "TRUE"}, {true, false, ""},  // Shift again switches back
        {false, false, ""},
    };
    // Starting at true means StoredWhichGoal must clear the flag itself. The assertion then proves
    // the key is absent before the first step, so step 0 really covers the missing-setting case.
    bool bPresent = true;
    StoredWhichGoal(&bPresent);
    ASSERT_FALSE(bPresent);
    int nStep = 0;
    for (const Step& step : steps) {
        // The step index labels any failure, because the same checks repeat for every row.
        SCOPED_TRACE(nStep++);
        // Open receives whether Shift is held for this opening; the dialog chooses between the two
        // Goals forms while it is being built.
        SetupDialog& dlg = Open(step.bShift);
        // Exactly one of the two Goals pages exists per opening, so these two checks together pin
        // down which form was built.
        EXPECT_EQ(dlg.GetGoalsDatePage() != nullptr, step.bDatePage);
        EXPECT_EQ(dlg.GetGoalsPage() != nullptr, !step.bDatePage);
        EXPECT_EQ(StoredWhichGoal(&bPresent), QString::fromLatin1(step.pszStored));
        // The key must be present after every opening, including the calendar form. This is how
        // the first step shows that the choice is written down even when nothing was stored.
        EXPECT_TRUE(bPresent);
        // The page that exists is the one "Goal" shows.
        ClickEntry(SetupDialog::ENTRY_GOAL);
        // Both branches are cast to QWidget so the conditional has one type.
        QWidget* pShown =
            step.bDatePage ? static_cast<QWidget*>(dlg.GetGoalsDatePage()) : static_cast<QWidget*>(dlg.GetGoalsPage());
        EXPECT_TRUE(pShown->isVisible());
        // Rejecting closes this dialog so the next step opens a fresh one; only the stored setting
        // carries over between steps.
        dlg.reject();
    }
}

TEST_F(SetupDialogTest, AnyRememberedTextChoosesTheDateBox)
{
    // An unexpected text is written straight into the key the dialog reads, to show that any
    // present text other than the calendar's selects the date box.
    QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"))
        .setValue(QLatin1String(SetupDialog::kSettingsKey), QStringLiteral("yes"));
    // Opened without Shift, so only the stored text decides the form.
    SetupDialog& dlg = Open();
    EXPECT_NE(dlg.GetGoalsDatePage(), nullptr);
    // Only the two texts the program knows are written back.
    EXPECT_EQ(StoredWhichGoal(), QStringLiteral("TRUE"));
}

// Checks the page list's entries and where they sit, then the state the dialog opens in: the shown
// page, the title, the default button and the button order.
TEST_F(SetupDialogTest, PageListHasThreeEntriesAtTheirPlacesWithIcons)
{
    SetupDialog& dlg = Open();
    QListWidget* pList = dlg.GetPageList();
    // Asserted rather than expected so the loop below never indexes past the list.
    ASSERT_EQ(pList->count(), 3);
    const struct {
        const char* pszText;
        QPoint pos;
    } entries[] = {{"Family", QPoint(18, 10)}, {"Goal", QPoint(18, 90)}, {"Vendors", QPoint(18, 170)}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QListWidgetItem* pItem = pList->item(i);
        EXPECT_EQ(pItem->text(), QString::fromLatin1(entries[i].pszText));
        // The pictures are compiled in; a missing one loads as an empty icon.
        EXPECT_FALSE(pItem->icon().pixmap(32, 32).isNull());
        // visualItemRect is in viewport coordinates, matching the positions in the table above.
        EXPECT_EQ(pList->visualItemRect(pItem).topLeft(), entries[i].pos);
    }
    // Opening shows the Family page with its entry selected.
    EXPECT_EQ(pList->selectedItems(), QList<QListWidgetItem*>{pList->item(SetupDialog::ENTRY_FAMILY)});
    EXPECT_TRUE(dlg.GetFamilyPage()->isVisible());
    EXPECT_FALSE(dlg.GetGoalsPage()->isVisible());
    EXPECT_FALSE(dlg.GetVendorsPage()->isVisible());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Setup"));
    // OK being the default button is what lets Enter outside the pages confirm the dialog.
    EXPECT_TRUE(dlg.GetOkButton()->isDefault());
    // Cancel sits to the left of OK.
    EXPECT_LT(dlg.GetCancelButton()->x(), dlg.GetOkButton()->x());
}

// Shows that a mouse click on an entry switches the page, a click on empty list space hides every
// page, and the arrow keys move the selection without switching.
TEST_F(SetupDialogTest, MouseChoosesThePageAndAClickBesideTheEntriesHidesThemAll)
{
    SetupDialog& dlg = Open();
    // The page getters are called afresh on each check instead of caching the pointers once.
    const std::function<QWidget*()> pages[] = {
        [&] { return static_cast<QWidget*>(dlg.GetFamilyPage()); },
        [&] { return static_cast<QWidget*>(dlg.GetGoalsPage()); },
        [&] { return static_cast<QWidget*>(dlg.GetVendorsPage()); },
    };
    // Visibility is collected in the order Family, Goal, Vendors, to compare with the expected
    // three-element lists.
    auto Visible = [&] {
        QList<bool> shown;
        for (const auto& page : pages)
            shown.append(page()->isVisible());
        return shown;
    };
    ClickEntry(SetupDialog::ENTRY_VENDORS);
    EXPECT_EQ(Visible(), (QList<bool>{false, false, true}));
    ClickEntry(SetupDialog::ENTRY_GOAL);
    EXPECT_EQ(Visible(), (QList<bool>{false, true, false}));

    // The empty area below the last entry.
    QListWidget* pList = dlg.GetPageList();
    // The click lands horizontally centred, 4 pixels above the viewport's bottom edge, where no
    // entry is drawn.
    ClickAt(pList, QPoint(pList->viewport()->width() / 2, pList->viewport()->height() - 4));
    EXPECT_TRUE(pList->selectedItems().isEmpty());
    // With no entry selected, none of the three pages is visible.
    EXPECT_EQ(Visible(), (QList<bool>{false, false, false}));
    // A click on an entry after that brings its page back.
    ClickEntry(SetupDialog::ENTRY_FAMILY);
    EXPECT_EQ(Visible(), (QList<bool>{true, false, false}));

    // The keyboard moves the selection but not the page.
    pList->setFocus();
    // Down moves the current row from Family to Goal. The page stays on Family, because only a
    // click changes the shown page.
    QTest::keyClick(pList, Qt::Key_Down);
    EXPECT_EQ(pList->currentRow(), SetupDialog::ENTRY_GOAL);
    EXPECT_EQ(Visible(), (QList<bool>{true, false, false}));
}

// Enter inside a page does not confirm the dialog; Escape cancels it from every
// page as from outside them, also after a click on a family row.
TEST_F(SetupDialogTest, EnterDoesNothingInsideAPageAndEscapeCancelsFromAnywhere)
{
    // Each case names where focus is, which entry to show first, and a function that returns the
    // widget to focus once that page is shown.
    const struct {
        const char* pszWhere;
        SetupDialog::Entry entry;
        std::function<QWidget*(SetupDialog&)> box;
    } cases[] = {
        {"the family list after a row click", SetupDialog::ENTRY_FAMILY,
         [](SetupDialog& dlg) {
             // This case clicks the first cell of the member added by New in the loop below. It
             // then uses whatever widget took focus from that click, rather than a fixed control.
             QTableWidget* pList = dlg.GetFamilyPage()->GetMemberList();
             QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                               pList->visualItemRect(pList->item(0, 0)).center());
             return QApplication::focusWidget();
         }},
        {"the name box", SetupDialog::ENTRY_FAMILY,
         [](SetupDialog& dlg) { return static_cast<QWidget*>(dlg.GetFamilyPage()->GetNameBox()); }},
        {"the goal's count box", SetupDialog::ENTRY_GOAL,
         [](SetupDialog& dlg) { return static_cast<QWidget*>(dlg.GetGoalsPage()->GetCountBox()); }},
        {"the vendor list", SetupDialog::ENTRY_VENDORS,
         [](SetupDialog& dlg) { return static_cast<QWidget*>(dlg.GetVendorsPage()->GetVendorList()); }},
        {"the page list", SetupDialog::ENTRY_FAMILY,
         [](SetupDialog& dlg) { return static_cast<QWidget*>(dlg.GetPageList()); }},
    };
    // A new dialog is opened for every case because Escape closes it at the end of each one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhere);
        SetupDialog& dlg = Open();
        // New adds the member to the document at once. This gives the later Cancel something to
        // undo, and is checked right away.
        QTest::mouseClick(dlg.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
        ASSERT_EQ(m_doc.GetFamily().GetMemberCount(), 1u);
        ClickEntry(c.entry);
        QWidget* pBox = c.box(dlg);
        ASSERT_NE(pBox, nullptr);
        // Focus is set with a Tab reason so the widget gets focus as it would from the keyboard.
        pBox->setFocus(Qt::TabFocusReason);
        // Outside the pages Enter is the dialog's OK.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // The page list is skipped here, because Enter there is the dialog's OK and would
            // close it before Escape could be tried.
            if (pBox == dlg.GetPageList())
                break;
            // Both Return and the keypad Enter are sent to the focused widget, and neither may
            // close the dialog.
            QTest::keyClick(pBox, key);
            EXPECT_TRUE(dlg.isVisible()) << "Enter closed it";
        }
        // Escape goes to the same focused widget, so the key must travel up to the dialog from
        // inside any page.
        QTest::keyClick(pBox, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        // Once the dialog has closed its pages are gone, so the getter returns null.
        EXPECT_EQ(dlg.GetFamilyPage(), nullptr);
        // Cancelled: the new member goes again.
        EXPECT_EQ(m_doc.GetFamily().GetMemberCount(), 0u);
    }
}

// Changes on every page, then Cancel: the plan is exactly as before.
TEST_F(SetupDialogTest, CancelAfterChangingEverythingLeavesThePlanAsItWas)
{
    // Two members, fixed goal figures and a foodstuff with a vendor are set up first, so that a
    // change on every page can be told apart from the original afterwards.
    Family& family = m_doc.GetFamily();
    family.AddMember(std::make_unique<FamilyMember>("Ann", FamilyMember::kFemale, Date::FromYmd(1980, 2, 3)));
    family.AddMember(std::make_unique<FamilyMember>("Bob", FamilyMember::kMale, Date::FromYmd(1979, 5, 6)));
    // The ids are kept so the check after Cancel can show that the same members come back, not new
    // ones with new ids.
    const std::int32_t nAnn = family.GetMemberAt(0)->m_id;
    const std::int32_t nBob = family.GetMemberAt(1)->m_id;
    m_doc.GetGoal().m_weeks = 26;
    m_doc.GetGoal().m_interval = 2;
    const Date haveBy = Date::FromYmd(2027, 6, 1);
    m_doc.GetGoal().SetHaveBy(haveBy);
    // The vendor name given here is the one the Vendors page will delete, and the one checked
    // after Cancel.
    Foodstuff* pFood = AddFoodstuff(m_doc, 1, 20, "Mill Store");

    SetupDialog& dlg = Open();
    FamilyPage* pFamily = dlg.GetFamilyPage();
    // Delete Bob (the oldest, row 0), add a member and rename it.
    ClickAt(pFamily->GetMemberList(),
            pFamily->GetMemberList()->visualItemRect(pFamily->GetMemberList()->item(0, 0)).center());
    // Bob is in row 0 because he was born in 1979, before Ann in 1980, and the list shows the
    // oldest first.
    ASSERT_EQ(pFamily->GetCurrentMember()->m_name, "Bob");
    QTest::mouseClick(pFamily->GetDeleteButton(), Qt::LeftButton);
    QTest::mouseClick(pFamily->GetNewButton(), Qt::LeftButton);
    Retype(pFamily->GetNameBox(), QStringLiteral("Cy"));
    // Delete and New act on the document straight away: Ann plus the new member make two.
    ASSERT_EQ(family.GetMemberCount(), 2u);

    ClickEntry(SetupDialog::ENTRY_GOAL);
    GoalsPage* pGoals = dlg.GetGoalsPage();
    Retype(pGoals->GetCountBox(), QStringLiteral("9"));
    // Moving focus from the count box to the interval list makes the count box hand its text over
    // before the next edits.
    Leave(pGoals->GetCountBox(), pGoals->GetIntervalList());
    // Index choices are used instead of texts, so the test does not depend on how the entries
    // read.
    Choose(pGoals->GetUnitList(), 0);
    Choose(pGoals->GetIntervalList(), 5);
    // The calendar's next-month button is found by the object name Qt gives it inside
    // QCalendarWidget.
    QTest::mouseClick(
        pGoals->GetCalendar()->GetControl()->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")),
        Qt::LeftButton);

    ClickEntry(SetupDialog::ENTRY_VENDORS);
    VendorsPage* pVendors = dlg.GetVendorsPage();
    ClickAt(pVendors->GetVendorList(),
            pVendors->GetVendorList()->visualItemRect(pVendors->GetVendorList()->item(0)).center());
    QTest::mouseClick(pVendors->GetDeleteButton(), Qt::LeftButton);
    // The vendor deletion is held as one pending change on the page, and the foodstuff's vendor is
    // checked afterwards to show it was not applied.
    ASSERT_EQ(pVendors->GetChanges().size(), 1u);

    // Cancel is clicked as a button rather than calling reject, so the real button path runs.
    QTest::mouseClick(dlg.GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    // After Cancel the family, goal and vendor all match the values set before the dialog opened.
    ASSERT_EQ(family.GetMemberCount(), 2u);
    EXPECT_EQ(family.GetMemberAt(0)->m_name, "Ann");
    EXPECT_EQ(family.GetMemberAt(0)->m_id, nAnn);
    EXPECT_EQ(family.GetMemberAt(1)->m_name, "Bob");
    EXPECT_EQ(family.GetMemberAt(1)->m_id, nBob);
    EXPECT_EQ(m_doc.GetGoal().m_weeks, 26);
    EXPECT_EQ(m_doc.GetGoal().m_interval, 2);
    EXPECT_EQ(m_doc.GetGoal().m_haveBy, haveBy);
    EXPECT_EQ(pFood->m_vendor, "Mill Store");
    // The whole round of edits and the restore raised no error message.
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
}

TEST_F(SetupDialogTest, OkKeepsTheEditsOfEveryPage)
{
    Foodstuff* pFood = AddFoodstuff(m_doc, 1, 20, "Mill Store");
    // Passing true selects the date-box form of the Goals page.
    SetupDialog& dlg = Open(true);  // the date-box form this time
    QTest::mouseClick(dlg.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
    Retype(dlg.GetFamilyPage()->GetNameBox(), QStringLiteral("Dee"));
    // The page pointer is taken before its entry is clicked: the Goals page exists from the
    // opening on, shown or not.
    GoalsDatePage* pGoals = dlg.GetGoalsDatePage();
    ClickEntry(SetupDialog::ENTRY_GOAL);
    Retype(pGoals->GetCountBox(), QStringLiteral("7"));
    // Unit index 1 is taken as months here; the check below expects seven months to be kept as 30
    // weeks.
    Choose(pGoals->GetUnitList(), 1);  // 7 months
    // The typed month/day/year text must become 1 March 2028 in the goal's have-by date.
    Retype(pGoals->GetDateBox(), QStringLiteral("3/1/2028"));
    // Interval index 3 is expected to end up as an interval of 3.
    Choose(pGoals->GetIntervalList(), 3);
    ClickEntry(SetupDialog::ENTRY_VENDORS);
    QListWidget* pList = dlg.GetVendorsPage()->GetVendorList();
    ClickAt(pList, pList->visualItemRect(pList->item(0)).center());
    QTest::mouseClick(dlg.GetVendorsPage()->GetDeleteButton(), Qt::LeftButton);

    // OK must apply the edits of all three pages at once, including the vendor deletion held on
    // the Vendors page.
    QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // After OK the pages are destroyed as well, as after Cancel.
    EXPECT_EQ(dlg.GetVendorsPage(), nullptr);

    ASSERT_EQ(m_doc.GetFamily().GetMemberCount(), 1u);
    EXPECT_EQ(m_doc.GetFamily().GetMemberAt(0)->m_name, "Dee");
    EXPECT_EQ(m_doc.GetGoal().m_weeks, 30);
    EXPECT_EQ(m_doc.GetGoal().m_interval, 3);
    EXPECT_EQ(m_doc.GetGoal().m_haveBy, Date::FromYmd(2028, 3, 1));
    // The vendor deletion took effect and left the foodstuff with an empty vendor.
    EXPECT_EQ(pFood->m_vendor, "");
}

// A dialog that goes away without being closed (its owner is destroyed) must not
// leave the family half edited.
TEST_F(SetupDialogTest, DestroyedWithoutClosingDropsTheEdits)
{
    // Open both creates the dialog and stores it in the fixture's m_dialog, which is what reset
    // below destroys.
    Open();
    QTest::mouseClick(m_dialog->GetFamilyPage()->GetNewButton(), Qt::LeftButton);
    // Destroying the dialog without OK or Cancel must undo the member that New added straight into
    // the document.
    m_dialog.reset();
    EXPECT_EQ(m_doc.GetFamily().GetMemberCount(), 0u);
    // A later Setup starts from the family as it is, and Cancel returns to it.
    Open();
    QTest::mouseClick(m_dialog->GetFamilyPage()->GetNewButton(), Qt::LeftButton);
    // Rejecting this second dialog must return to the count left by the first, not to the
    // half-edited family.
    m_dialog->reject();
    EXPECT_EQ(m_doc.GetFamily().GetMemberCount(), 0u);
}

// Runs the Setup dialog through a real main window. The settings live in an ini file in a
// temporary folder, and a template market holds two foodstuffs. The fixture's prompts object
// stands in for modal dialogs, and a maker builds each Setup dialog with no keyboard modifiers, so
// Shift never switches the Goals form.
class SetupCommandTest : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        // Without a usable temporary folder the settings file below could not be created.
        ASSERT_TRUE(m_dir.isValid());
        // An ini file in the temporary folder keeps the recent-file list away from the user's real
        // settings.
        m_settings = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        m_recent = std::make_unique<RecentFileList>(*m_settings);
        // Two template foodstuffs differ only in id and priority, and the main window receives the
        // template.
        AddTemplateFoodstuff(10, 1);
        AddTemplateFoodstuff(11, 2);
        m_main = std::make_unique<MainWindow>(m_scripted, *m_recent, m_template);
        // The maker replaces how the main window builds the Setup dialog. The scripted prompts
        // object is passed so that its script runs in place of a real modal loop.
        m_main->SetSetupDialogMaker([this](PlanDocument& doc, QWidget* pParent) {
            return new SetupDialog(doc, pParent, &m_scripted, [] { return Qt::KeyboardModifiers(); });
        });
        m_main->show();
        // The window must be shown before its commands and MDI area are used.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void TearDown() override
    {
        // The main window goes first, before the fixture it was given references into is torn
        // down.
        m_main.reset();
        SetupTest::TearDown();
    }
    // Adds a template foodstuff at the market's top level: one a week at 100 each, with the given
    // id and priority.
    void AddTemplateFoodstuff(std::int32_t nID, std::int32_t nPriority)
    {
        auto pFood = std::make_unique<Foodstuff>(nID);
        pFood->m_quantity = 1;
        pFood->m_time = Foodstuff::TIME_WEEK;
        pFood->m_cost = 100;
        pFood->m_group = 1008;  // one per person
        pFood->m_priority = nPriority;
        m_template.AddFoodstuff(std::move(pFood), m_template.GetTopLevel());
    }

    // Members are destroyed in reverse order, so m_main goes before the prompts, template and
    // recent list it was given. The recent list, which holds m_settings, goes before it, and the
    // temporary folder goes last.
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<RecentFileList> m_recent;
    Market m_template;
    // Its m_script is run when a dialog would be shown modally, and the titles of those dialogs
    // are recorded in m_modalTitles.
    SetupPrompts m_scripted;
    std::unique_ptr<MainWindow> m_main;
};

// File > New: Setup comes up before the plan's window; OK with four people and a
// year keeps them and the plan starts modified.
TEST_F(SetupCommandTest, NewPlanOpensSetupFirstAndOkKeepsIt)
{
    // Starts true so that only the script's own check can clear it.
    bool bWindowBeforeSetup = true;
    m_scripted.m_script = [&](QDialog& dialog) {
        auto& dlg = dynamic_cast<SetupDialog&>(dialog);
        // Whether the MDI area already holds a window at the moment Setup is shown tells whether
        // the plan's window came first.
        bWindowBeforeSetup = !m_main->GetMdiArea()->subWindowList().isEmpty();
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(dlg.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
        QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
        // The script's return value serves as the dialog's modal result.
        return dlg.result();
    };
    PlanDocument* pDoc = m_main->NewDocument();
    ASSERT_NE(pDoc, nullptr);
    // Exactly one modal dialog was shown during File > New, and it was Setup.
    EXPECT_EQ(m_scripted.m_modalTitles, QStringList{QStringLiteral("Setup")});
    EXPECT_FALSE(bWindowBeforeSetup);
    EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(pDoc->GetFamily().GetMemberCount(), 4u);
    // OK left the goal at 52 weeks and an interval of 1.
    EXPECT_EQ(pDoc->GetGoal().m_weeks, 52);
    EXPECT_EQ(pDoc->GetGoal().m_interval, 1);
    EXPECT_TRUE(pDoc->IsModified());
    // Four people, 1 a week each for 52 weeks, 100 cents: only the Survival one counts.
    EXPECT_EQ(pDoc->GetLackingCost(), 4u * 52u * 100u);

    // The saved plan reads back with the same figures.
    const QString strPath = m_dir.filePath(QStringLiteral("four.pvo"));
    std::string strError;
    // The save must succeed, and its error text is printed if it does not.
    ASSERT_TRUE(pDoc->OnSaveDocument(strPath.toStdString(), &strError)) << strError;
    PlanDocument reread;
    // A fresh document reads the file back so the figures can be compared with the original.
    ASSERT_TRUE(reread.OnOpenDocument(strPath.toStdString(), &strError)) << strError;
    EXPECT_EQ(reread.GetFamily().GetMemberCount(), 4u);
    EXPECT_EQ(reread.GetGoal().m_weeks, 52);
    EXPECT_EQ(reread.GetLackingCost(), pDoc->GetLackingCost());
    // The budget per interval is compared for the same -1 first argument and each document's own
    // have-by date and interval.
    EXPECT_EQ(reread.GetBudgetPerInterval(-1, reread.GetGoal().m_haveBy, reread.GetGoal().m_interval),
              pDoc->GetBudgetPerInterval(-1, pDoc->GetGoal().m_haveBy, pDoc->GetGoal().m_interval));
}

TEST_F(SetupCommandTest, NewPlanWithSetupCancelledKeepsItsDefaultsUnmodified)
{
    m_scripted.m_script = [&](QDialog& dialog) {
        auto& dlg = dynamic_cast<SetupDialog&>(dialog);
        QTest::mouseClick(dlg.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
        // The count is set directly, with no focus change, just before Cancel.
        dlg.GetGoalsPage()->GetCountBox()->setText(QStringLiteral("3"));
        QTest::mouseClick(dlg.GetCancelButton(), Qt::LeftButton);
        return dlg.result();
    };
    PlanDocument* pDoc = m_main->NewDocument();
    ASSERT_NE(pDoc, nullptr);
    // Cancelling Setup still opens the plan's window.
    EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(pDoc->GetFamily().GetMemberCount(), 0u);
    // The new plan keeps its defaults: 0 weeks, an interval of -1, no members, and no modified
    // flag.
    EXPECT_EQ(pDoc->GetGoal().m_weeks, 0);
    EXPECT_EQ(pDoc->GetGoal().m_interval, -1);
    EXPECT_FALSE(pDoc->IsModified());
}

// Edit > Setup on an open plan: OK broadcasts "document changed" once, without a
// sender; Cancel broadcasts nothing.
TEST_F(SetupCommandTest, SetupCommandBroadcastsOnlyOnOk)
{
    // This first script cancels the Setup that File > New shows, so the plan starts unmodified.
    m_scripted.m_script = [](QDialog& dlg) {
        dlg.reject();
        return dlg.result();
    };
    PlanDocument* pDoc = m_main->NewDocument();
    ASSERT_NE(pDoc, nullptr);
    // The recorder is attached as a view so that it receives every hint the document broadcasts.
    SetupHintRecorder recorder;
    pDoc->AddView(&recorder);
    // Rejected runs first, so the unmodified check there is not hidden by an earlier Accepted run.
    for (int nResult : {QDialog::Rejected, QDialog::Accepted}) {
        SCOPED_TRACE(nResult);
        recorder.m_hints.clear();
        // nResult is captured by value, and done sets the result the script returns.
        m_scripted.m_script = [nResult](QDialog& dlg) {
            dlg.done(nResult);
            return dlg.result();
        };
        // The Setup command runs on the plan already open.
        m_main->GetCommands().setup->trigger();
        if (nResult == QDialog::Accepted) {
            ASSERT_EQ(recorder.m_hints.size(), 1u);
            EXPECT_EQ(recorder.m_hints[0].second, HintType::DocumentChanged);
            // A null sender means the hint goes to every view.
            EXPECT_EQ(recorder.m_hints[0].first, nullptr);
            EXPECT_TRUE(pDoc->IsModified());
        } else {
            EXPECT_TRUE(recorder.m_hints.empty());
            EXPECT_FALSE(pDoc->IsModified());
        }
    }
    pDoc->RemoveView(&recorder);
}

// Every page drawn, with its icon list; the pictures are also written out for the
// documentation when PROVISIO_SCREENSHOTS names a folder.
TEST_F(SetupDialogTest, EveryPageDraws)
{
    // Four members and six foodstuffs give each page something to draw.
    Family& family = m_doc.GetFamily();
    family.AddMember(std::make_unique<FamilyMember>("Maria", FamilyMember::kFemale, Date::FromYmd(1985, 4, 12)));
    family.AddMember(std::make_unique<FamilyMember>("Jonas", FamilyMember::kMale, Date::FromYmd(1983, 9, 30)));
    family.AddMember(std::make_unique<FamilyMember>("Lena", FamilyMember::kFemale, Date::FromYmd(2012, 1, 8)));
    family.AddMember(std::make_unique<FamilyMember>("Tim", FamilyMember::kMale, Date::FromYmd(2021, 7, 19)));
    // Ids 20 to 25 spread over three vendors. Odd ids (21, 23, 25) get the first name, ids
    // divisible by 3 among the even ones (24) get the last, and the rest (20, 22) get the middle
    // one.
    for (std::int32_t nID = 20; nID < 26; ++nID) {
        Foodstuff* pFood =
            AddFoodstuff(m_doc, nID % 3, nID, nID % 2 ? "Corner Market" : (nID % 3 ? "Mill Store" : "Hill Farm"));
        pFood->m_quantity = 3;
        pFood->m_time = Foodstuff::TIME_MONTH;
        // The costs run from 270 to 275, one per id.
        pFood->m_cost = 250 + static_cast<std::uint32_t>(nID);
        pFood->m_group = 1008;
    }
    m_doc.GetGoal().SetHaveBy(Date::FromYmd(2027, 12, 16));
    // When the variable is unset or empty, the images are checked but not saved.
    const QString strDir = qEnvironmentVariable("PROVISIO_SCREENSHOTS");
    // Both Goals forms are drawn: the calendar form first, then the date box.
    for (bool bDatePage : {false, true}) {
        SetupDialog& dlg = Open(bDatePage);
        // The dialog grows to at least its size hint, so the pages have room before the fit
        // checks.
        dlg.resize(dlg.sizeHint().expandedTo(dlg.size()));
        const struct {
            int nEntry;
            const char* pszName;
        } shots[] = {{SetupDialog::ENTRY_FAMILY, "family"},
                     {SetupDialog::ENTRY_GOAL, bDatePage ? "goal-datebox" : "goal"},
                     {SetupDialog::ENTRY_VENDORS, "vendors"}};
        for (const auto& shot : shots) {
            SCOPED_TRACE(shot.pszName);
            ClickEntry(shot.nEntry);
            if (shot.nEntry == SetupDialog::ENTRY_FAMILY) {
                QTableWidget* pList = dlg.GetFamilyPage()->GetMemberList();
                // Clicking the second member fills the detail fields, so the family image shows a
                // member being edited.
                ClickAt(pList, pList->visualItemRect(pList->item(1, 0)).center());
            }
            // Pending events are processed so layout and painting have caught up before the grab.
            QApplication::processEvents();
            const QImage image = dlg.grab().toImage();
            ASSERT_FALSE(image.isNull());
            // The page fits: nothing of it is cut off by the page area.
            QWidget* pPage = dlg.GetPageArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).value(0);
            for (QWidget* pChild : dlg.GetPageArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (pChild->isVisible())
                    pPage = pChild;
            ASSERT_NE(pPage, nullptr);
            // The shown page is at least its minimum size hint in both directions, so nothing of
            // it is cut off.
            EXPECT_GE(pPage->height(), pPage->minimumSizeHint().height());
            EXPECT_GE(pPage->width(), pPage->minimumSizeHint().width());
            // On the date-box pass only the goal image is saved, since the family and vendor
            // images are the same as on the first pass.
            if (!strDir.isEmpty() && (bDatePage ? shot.nEntry == SetupDialog::ENTRY_GOAL : true))
                image.save(QDir(strDir).filePath(QStringLiteral("setup-%1.png").arg(QLatin1String(shot.pszName))));
        }
        // The dialog is closed before the second pass opens another.
        dlg.reject();
    }
}

}  // namespace
