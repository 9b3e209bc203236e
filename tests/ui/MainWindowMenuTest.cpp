// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bars, their texts, prompts and shortcuts, and which commands are
// available in which state.

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include "UiTestSupport.h"

using namespace provisio;

namespace {

QStringList BarTitles(QMainWindow& window)
{
    QStringList titles;
    for (QAction* pAction : window.menuBar()->actions())
        titles.append(pAction->text());
    return titles;
}

QMenu* BarMenu(QMainWindow& window, const QString& strTitle)
{
    for (QAction* pAction : window.menuBar()->actions())
        if (pAction->text() == strTitle)
            return pAction->menu();
    return nullptr;
}

// Visible items of a menu, "|" for a separator (the recent-file section is left out).
QStringList Items(QMenu* pMenu)
{
    QStringList items;
    if (!pMenu)
        return items;
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->objectName().startsWith(QStringLiteral("actionRecentFile")) ||
            pAction->text() == QStringLiteral("Recent File"))
            continue;
        if (pAction->isSeparator())
            items.append(QStringLiteral("|"));
        else
            items.append(pAction->text());
    }
    return items;
}

struct MenuCase {
    const char* pszTitle;
    QStringList items;
};

}  // namespace

TEST_F(MainWindowTest, WithoutADocumentTheShortBarIsUp)
{
    EXPECT_EQ(BarTitles(*m_main), QStringList({"&File", "&View", "&Help"}));
    const MenuCase cases[] = {
        {"&File", {"&New\tCtrl+N", "&Open...\tCtrl+O", "|", "P&rint Setup...", "|", "|", "E&xit"}},
        {"&View", {"&Toolbar", "Status &Bar", "S&plit"}},
        {"&Help", {"&About Provisio"}},
    };
    for (const MenuCase& c : cases)
        EXPECT_EQ(Items(BarMenu(*m_main, QString::fromLatin1(c.pszTitle))), c.items) << c.pszTitle;
    EXPECT_FALSE(Action("actionSplit").isEnabled());
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral(" "));
    EXPECT_FALSE(m_main->GetSortIndicator()->isEnabled());
}

TEST_F(MainWindowTest, APantryWindowBringsTheFullBar)
{
    OpenCatalog();
    m_main->UpdateCommandStates();
    EXPECT_EQ(BarTitles(*m_main),
              QStringList({"&File", "&Edit", "&View", "Super&market", "&Sort", "&Window", "&Help"}));
    const MenuCase cases[] = {
        {"&File",
         {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "&Export", "|",
          "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "|", "|", "E&xit"}},
        {"&Edit",
         {"&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "|", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "|",
          "&Setup..."}},
        {"&View",
         {"&Toolbar", "Status &Bar", "S&plit", "|", "&Summary", "Shopping &List", "&Pantry List", "&Rotation",
          "Spoilage &Forecast", "&Progress"}},
        {"Super&market",
         {"Show &Survival", "Show S&tandard", "Show &Luxury", "|", "New &Aisle", "Delete Aisle", "&Expand All Aisles",
          "&Collapse All Aisles", "|", "&New Item\tCtrl+Ins", "&Delete Item\tCtrl+Del"}},
        {"&Sort", {"by Item", "by Priority, Item"}},
        {"&Window", {"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}},
        {"&Help", {"&About Provisio"}},
    };
    for (const MenuCase& c : cases)
        EXPECT_EQ(Items(BarMenu(*m_main, QString::fromLatin1(c.pszTitle))), c.items) << c.pszTitle;
}

TEST_F(MainWindowTest, PromptsAreTheStatusBarTexts)
{
    OpenCatalog();
    const struct {
        const char* pszAction;
        const char* pszStatus;
    } cases[] = {
        {"actionSetup", "Show the Setup dialog"},
        {"actionViewSummary", "Show the Summary view."},
        {"actionViewShoppingList", "Show the shopping list report."},
        {"actionViewPantryList", "Show the Inventory view."},
        {"actionViewRotation", "Show the Rotation view."},
        {"actionShowSurvival", "Includes Survival items in lists and reports."},
        {"actionShowStandard", "Includes Standard items in lists and reports."},
        {"actionShowLuxury", "Includes Luxury items in lists and reports."},
        {"actionNewAisle", "Creates a new Aisle in the Supermarket."},
        {"actionDeleteAisle", "Removes the selected Aisle from the Supermarket."},
        {"actionExpandAll", "Expands all Aisles in the Supermarket."},
        {"actionCollapseAll", "Collapse all Aisles in the Supermarket."},
        {"actionNewItem", "Creates a new Item in the Supermarket."},
        {"actionDeleteItem", "Removes the selected Item from the Supermarket."},
        {"actionSortByItem", "Sort by Item."},
        {"actionSortByPriority", "Sort by Priority, then Item."},
    };
    for (const auto& c : cases) {
        QAction* pAction = m_main->GetAction(QString::fromLatin1(c.pszAction));
        if (!pAction)
            pAction = Frame().findChild<QAction*>(QString::fromLatin1(c.pszAction));
        ASSERT_NE(pAction, nullptr) << c.pszAction;
        EXPECT_EQ(pAction->statusTip(), QString::fromLatin1(c.pszStatus)) << c.pszAction;
    }
    EXPECT_EQ(Action("actionSetup").toolTip(), QStringLiteral("Setup Dialog"));
}

TEST_F(MainWindowTest, ThePantryWindowsShortcutsWinOverTheMainWindows)
{
    const QKeySequence ctrlIns(Qt::CTRL | Qt::Key_Insert);
    EXPECT_TRUE(Action("actionCopy").shortcuts().contains(ctrlIns));
    EXPECT_TRUE(Action("actionNewItem").shortcuts().isEmpty());
    OpenCatalog();
    m_main->UpdateCommandStates();
    EXPECT_FALSE(Action("actionCopy").shortcuts().contains(ctrlIns));
    EXPECT_EQ(Action("actionNewItem").shortcut(), ctrlIns);
    EXPECT_EQ(Action("actionDeleteItem").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    const struct {
        const char* pszAction;
        Qt::Key key;
    } reports[] = {{"actionViewSummary", Qt::Key_Y},    {"actionViewShoppingList", Qt::Key_L},
                   {"actionViewPantryList", Qt::Key_I}, {"actionViewRotation", Qt::Key_T},
                   {"actionViewForecast", Qt::Key_F},   {"actionViewProgress", Qt::Key_G}};
    for (const auto& r : reports)
        EXPECT_EQ(Action(r.pszAction).shortcut(), QKeySequence(Qt::CTRL | r.key)) << r.pszAction;
    // No key does two things.
    QMap<QKeySequence, QString> owners;
    for (QAction* pAction : m_main->findChildren<QAction*>()) {
        for (const QKeySequence& key : pAction->shortcuts()) {
            EXPECT_FALSE(owners.contains(key))
                << key.toString().toStdString() << ": " << owners.value(key).toStdString() << " and "
                << pAction->objectName().toStdString();
            owners.insert(key, pAction->objectName());
        }
    }
}

TEST_F(MainWindowTest, ShowCommandsAreCheckedByTheMaskAndFlipOneBit)
{
    PlanDocument& doc = OpenCatalog();
    const struct {
        const char* pszAction;
        std::int32_t nMaskAfter;
    } steps[] = {
        {"actionShowStandard", 5}, {"actionShowLuxury", 1}, {"actionShowSurvival", 0}, {"actionShowLuxury", 4}};
    for (const auto& s : steps) {
        Action(s.pszAction).trigger();
        EXPECT_EQ(doc.GetShownPriorities(), s.nMaskAfter) << s.pszAction;
        EXPECT_EQ(Action("actionShowSurvival").isChecked(), (s.nMaskAfter & 1) != 0);
        EXPECT_EQ(Action("actionShowStandard").isChecked(), (s.nMaskAfter & 2) != 0);
        EXPECT_EQ(Action("actionShowLuxury").isChecked(), (s.nMaskAfter & 4) != 0);
        EXPECT_EQ(Action("actionNewItem").isEnabled(), s.nMaskAfter != 0);
    }
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MainWindowTest, ExportAndPrintBelongToReportWindowsOnly)
{
    OpenCatalog();
    for (const char* pszName :
         {"actionExport", "actionPrint", "actionPrintPreview", "actionCut", "actionCopy", "actionPaste"})
        EXPECT_FALSE(Action(pszName).isEnabled()) << pszName;
    for (const char* pszName : {"actionNew", "actionOpen", "actionClose", "actionSave", "actionSaveAs", "actionSetup",
                                "actionNewAisle", "actionExpandAll", "actionCollapseAll", "actionSplit"})
        EXPECT_TRUE(Action(pszName).isEnabled()) << pszName;
}

TEST_F(MainWindowTest, SortCommandsCheckTheirModeAndFillTheIndicator)
{
    OpenCatalog();
    PantryWindow& frame = Frame();
    QAction* pByItem = frame.findChild<QAction*>(QStringLiteral("actionSortByItem"));
    QAction* pByPriority = frame.findChild<QAction*>(QStringLiteral("actionSortByPriority"));
    ASSERT_TRUE(pByItem && pByPriority);
    m_main->UpdateCommandStates();
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral("Sorted: Item"));
    EXPECT_TRUE(pByItem->isChecked());
    EXPECT_FALSE(pByPriority->isChecked());

    pByPriority->trigger();
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral("Sorted: Priority"));
    EXPECT_FALSE(pByItem->isChecked());
    EXPECT_TRUE(pByPriority->isChecked());

    // A second window of the same plan starts with its own order.
    Action("actionNewWindow").trigger();
    PantryWindow& second = Frame();
    ASSERT_NE(&second, &frame);
    EXPECT_EQ(second.GetSortMode(), 0);
    EXPECT_EQ(m_main->GetSortIndicator()->text(), QStringLiteral("Sorted: Item"));
    EXPECT_EQ(frame.GetSortMode(), 1);
}

TEST_F(MainWindowTest, DocumentWindowsAreMaximizedWhenFirstShown)
{
    OpenCatalog();
    EXPECT_TRUE(Frame().isMaximized());
    Action("actionNewWindow").trigger();
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("catalog.pvo:2"));
}

TEST_F(MainWindowTest, AboutBoxIsRunModallyWithItsTitle)
{
    Action("actionAbout").trigger();
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList({"About Provisio"}));
}
