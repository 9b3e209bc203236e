// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bars, their texts, prompts and shortcuts, and which commands are
// available in which state.

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "UiTestSupport.h"

using namespace provisio;

namespace {

// Collects the bar's top-level entry texts in bar order, with their ampersands, so they compare
// directly with titles such as "&File".
QStringList BarTitles(QMainWindow& window)
{
    QStringList titles;
    for (QAction* pAction : window.menuBar()->actions())
        titles.append(pAction->text());
    return titles;
}

// Matches the title exactly, ampersand included, and returns the first match's submenu. With no
// match it returns nullptr, which Items turns into an empty list, so a wrong title fails as a
// readable mismatch rather than a crash.
QMenu* BarMenu(QMainWindow& window, const QString& strTitle)
{
    for (QAction* pAction : window.menuBar()->actions())
        if (pAction->text() == strTitle)
            return pAction->menu();
    return nullptr;
}

// Visible items of a menu, "|" for a separator (the recent-file section is left out).
QStringList Items(MainWindow& window, QMenu* pMenu)
{
    QStringList items;
    if (!pMenu)
        return items;
    for (QAction* pAction : pMenu->actions()) {
        // Skipping both the recent-file actions and the "Recent File" entry keeps the expected
        // lists the same whatever files were opened before.
        if (window.GetRecentFileActions().contains(pAction) || pAction->text() == QStringLiteral("Recent File"))
            continue;
        // Separators are kept even when only skipped entries lie between them, which is why the
        // File lists show "|", "|" in a row.
        if (pAction->isSeparator())
            items.append(QStringLiteral("|"));
        else
            items.append(MenuEntryText(*pAction));
    }
    return items;
}

// One row of a menu check: the bar title as spelled on the bar, and the entries Items should
// return for it, in order.
struct MenuCase {
    const char* pszTitle;
    QStringList items;
};

}  // namespace

TEST_F(MainWindowTest, WithoutADocumentTheShortBarIsUp)
{
    EXPECT_EQ(BarTitles(*m_main), QStringList({"&File", "&View", "&Help"}));
    const MenuCase cases[] = {
        {"&File", {"&New\tCtrl+N", "&Open...\tCtrl+O", "|", "P&rint Setup...", "|", "|", "E&xit\tCtrl+Q"}},
        {"&View", {"&Toolbar", "Status &Bar", "Spl&it"}},
        {"&Help", {"Provisio &Handbook\tF1", "|", "&About Provisio"}},
    };
    for (const MenuCase& c : cases)
        EXPECT_EQ(Items(*m_main, BarMenu(*m_main, QString::fromLatin1(c.pszTitle))), c.items) << c.pszTitle;
    // With no document, Split is off, and the sort indicator holds a single space and is disabled.
    EXPECT_FALSE(Commands().split->isEnabled());
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral(" "));
    EXPECT_FALSE(m_main->GetSortIndicator()->isEnabled());
}

TEST_F(MainWindowTest, APantryWindowBringsTheFullBar)
{
    OpenCatalog();
    EXPECT_EQ(BarTitles(*m_main),
              QStringList({"&File", "&Edit", "&View", "Super&market", "&Sort", "&Window", "&Help"}));
    const MenuCase cases[] = {
        {"&File",
         {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...\tCtrl+Shift+S", "&Export", "|",
          "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "|", "|", "E&xit\tCtrl+Q"}},
        {"&Edit",
         {"&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "|", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "|",
          "&Find Foodstuff\tCtrl+K", "|", "&Setup...", "Pr&eferences..."}},
        {"&View",
         {"&Toolbar", "Status &Bar", "Spl&it", "|", "&Summary\tCtrl+Y", "Shopping &List\tCtrl+L",
          "&Pantry List\tCtrl+I", "&Rotation\tCtrl+T", "Spoilage &Forecast\tCtrl+F", "Pr&ogress\tCtrl+G",
          "Shoppin&g Trip\tCtrl+J", "&History\tCtrl+H"}},
        {"Super&market",
         {"Show &Survival", "Show S&tandard", "Show &Luxury", "|", "New &Aisle", "Delete Aisle", "&Expand All Aisles",
          "&Collapse All Aisles", "|", "&New Item\tCtrl+Ins", "&Delete Item\tCtrl+Del"}},
        {"&Sort", {"by Item", "by Priority, Item"}},
        {"&Window",
         {"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "|", "Ne&xt Window\tCtrl+Tab",
          "Pre&vious Window\tCtrl+Shift+Tab", "C&lose Window\tCtrl+F4"}},
        {"&Help", {"Provisio &Handbook\tF1", "|", "&About Provisio"}},
    };
    for (const MenuCase& c : cases)
        EXPECT_EQ(Items(*m_main, BarMenu(*m_main, QString::fromLatin1(c.pszTitle))), c.items) << c.pszTitle;
}

// Hovering an entry of a menu, as the mouse or the arrow keys do, puts its status
// text in the status bar; every entry has one, on every menu bar.
TEST_F(MainWindowTest, EveryMenuEntryHasAStatusTextThatHoveringShows)
{
    // The second pass opens the catalog and keeps the window from the first, so one run checks the
    // short bar and then the full one.
    for (const bool bPantry : {false, true}) {
        SCOPED_TRACE(bPantry ? "pantry window" : "no document");
        if (bPantry)
            OpenCatalog();
        int nHovered = 0;
        for (QAction* pTitle : m_main->menuBar()->actions()) {
            QMenu* pMenu = pTitle->menu();
            if (!pMenu)
                continue;  // the plain Sort entry of a window without sort orders
            for (QAction* pAction : pMenu->actions()) {
                if (pAction->isSeparator() || !pAction->isVisible() || pAction->text() == QStringLiteral("Recent File"))
                    continue;
                const std::string strEntry = (pTitle->text() + QStringLiteral(" > ") + pAction->text()).toStdString();
                // The status text is required even of disabled entries, which are checked here
                // before being skipped below.
                EXPECT_FALSE(pAction->statusTip().isEmpty()) << strEntry;
                if (!pAction->isEnabled())
                    continue;  // a menu skips what is off
                // Clearing first means a matching message can only come from this hover, not from
                // an earlier entry with the same text.
                m_main->statusBar()->clearMessage();
                pMenu->setActiveAction(pAction);
                EXPECT_EQ(m_main->statusBar()->currentMessage(), pAction->statusTip()) << strEntry;
                ++nHovered;
            }
        }
        // The lower bounds keep the test from passing on an empty loop, for example if every entry
        // were disabled or no menu were found.
        EXPECT_GE(nHovered, bPantry ? 20 : 5);
    }
    // A status text and a tool tip apart: the tool tip is not the status text.
    EXPECT_EQ(Commands().setup->statusTip(), QStringLiteral("Show the Setup dialog"));
    EXPECT_EQ(Commands().setup->toolTip(), QStringLiteral("Setup Dialog"));
}

TEST_F(MainWindowTest, ThePantryWindowsShortcutsWinOverTheMainWindows)
{
    // Ctrl+Ins belongs to Copy until a pantry window is open, then to New Item. The checks after
    // OpenCatalog confirm it leaves Copy rather than being bound twice.
    const QKeySequence ctrlIns(Qt::CTRL | Qt::Key_Insert);
    EXPECT_TRUE(Commands().copy->shortcuts().contains(ctrlIns));
    EXPECT_TRUE(Commands().newItem->shortcuts().isEmpty());
    OpenCatalog();
    EXPECT_FALSE(Commands().copy->shortcuts().contains(ctrlIns));
    EXPECT_EQ(Commands().newItem->shortcut(), ctrlIns);
    EXPECT_EQ(Commands().deleteItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    using C = MainWindow::Commands;
    // Each row pairs a Commands member with the letter expected after Ctrl for that report.
    const struct {
        MainCommand command;
        Qt::Key key;
    } reports[] = {{&C::viewSummary, Qt::Key_Y},     {&C::viewShoppingList, Qt::Key_L}, {&C::viewPantryList, Qt::Key_I},
                   {&C::viewRotation, Qt::Key_T},    {&C::viewForecast, Qt::Key_F},     {&C::viewProgress, Qt::Key_G},
                   {&C::viewShoppingTrip, Qt::Key_J}};
    for (const auto& r : reports)
        EXPECT_EQ(Action(r.command).shortcut(), QKeySequence(Qt::CTRL | r.key))
            << Action(r.command).objectName().toStdString();
    // No key does two things.
    QMap<QKeySequence, QString> owners;
    // findChildren searches all descendants, so the pantry window's actions are covered too. The
    // map remembers the first owner of each key, so a clash names both actions.
    for (QAction* pAction : m_main->findChildren<QAction*>()) {
        for (const QKeySequence& key : pAction->shortcuts()) {
            EXPECT_FALSE(owners.contains(key))
                << key.toString().toStdString() << ": " << owners.value(key).toStdString() << " and "
                << pAction->objectName().toStdString();
            owners.insert(key, pAction->objectName());
        }
    }
}

// The mask bits are Survival 1, Standard 2 and Luxury 4. Since each command flips one bit, the
// steps trace 7 to 5 (Standard off), 5 to 1 (Luxury off), 1 to 0 (Survival off), and 0 to 4
// (Luxury on).
TEST_F(MainWindowTest, ShowCommandsAreCheckedByTheMaskAndFlipOneBit)
{
    PlanDocument& doc = OpenCatalog();
    using C = MainWindow::Commands;
    const struct {
        MainCommand command;
        std::int32_t nMaskAfter;
    } steps[] = {{&C::showStandard, 5}, {&C::showLuxury, 1}, {&C::showSurvival, 0}, {&C::showLuxury, 4}};
    for (const auto& s : steps) {
        Action(s.command).trigger();
        EXPECT_EQ(doc.GetShownPriorities(), s.nMaskAfter) << Action(s.command).objectName().toStdString();
        EXPECT_EQ(Commands().showSurvival->isChecked(), (s.nMaskAfter & 1) != 0);
        EXPECT_EQ(Commands().showStandard->isChecked(), (s.nMaskAfter & 2) != 0);
        EXPECT_EQ(Commands().showLuxury->isChecked(), (s.nMaskAfter & 4) != 0);
        // New Item is available only while at least one priority is shown; a mask of 0 turns it
        // off.
        EXPECT_EQ(Commands().newItem->isEnabled(), s.nMaskAfter != 0);
    }
    // Changing which priorities are shown counts as a change to the plan.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MainWindowTest, ExportAndPrintBelongToReportWindowsOnly)
{
    OpenCatalog();
    const MainWindow::Commands& c = Commands();
    // With only the pantry window open, exporting, printing and the clipboard commands are all
    // off.
    for (QAction* pAction : {c.exportReport, c.print, c.printPreview, c.cut, c.copy, c.paste})
        EXPECT_FALSE(pAction->isEnabled()) << pAction->objectName().toStdString();
    // Plan, catalog and window commands stay on in the same state.
    for (QAction* pAction :
         {c.newPlan, c.open, c.close, c.save, c.saveAs, c.setup, c.newAisle, c.expandAll, c.collapseAll, c.split})
        EXPECT_TRUE(pAction->isEnabled()) << pAction->objectName().toStdString();
}

TEST_F(MainWindowTest, SortCommandsCheckTheirModeAndFillTheIndicator)
{
    OpenCatalog();
    PantryWindow& frame = Frame();
    QAction* pByItem = frame.GetSortByItemAction();
    QAction* pByPriority = frame.GetSortByPriorityAction();
    ASSERT_TRUE(pByItem && pByPriority);
    // A new pantry window starts sorted by item, with that entry checked.
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral("Sorted: Item"));
    EXPECT_TRUE(pByItem->isChecked());
    EXPECT_FALSE(pByPriority->isChecked());

    // Triggering the other mode moves the check mark, since the two act as one choice, and updates
    // the indicator.
    pByPriority->trigger();
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral("Sorted: Priority"));
    EXPECT_FALSE(pByItem->isChecked());
    EXPECT_TRUE(pByPriority->isChecked());

    // A second window of the same plan starts with its own order.
    Commands().newWindow->trigger();
    PantryWindow& second = Frame();
    ASSERT_NE(&second, &frame);
    // Sort mode 0 is by item and 1 by priority. The indicator follows the active window, so it
    // reads Item for the new window while the first keeps mode 1.
    EXPECT_EQ(second.GetSortMode(), 0);
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral("Sorted: Item"));
    EXPECT_EQ(frame.GetSortMode(), 1);
}

TEST_F(MainWindowTest, DocumentWindowsAreMaximizedWhenFirstShown)
{
    OpenCatalog();
    EXPECT_TRUE(Frame().isMaximized());
    Commands().newWindow->trigger();
    EXPECT_TRUE(Frame().isMaximized());
    // The second window of the same plan is also maximized, and both stay in the MDI area.
    EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 2);
    // A second window of a plan is titled with the file name and ":2".
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("catalog.pvo:2"));
}

TEST_F(MainWindowTest, AboutBoxIsRunModallyWithItsTitle)
{
    Commands().about->trigger();
    // The fake prompts record each modal run's title, so a one-item list shows the box was run
    // once, with that title.
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList({"About Provisio"}));
}
