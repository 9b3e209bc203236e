// SPDX-License-Identifier: GPL-3.0-or-later
// Report windows: opening and closing them, the menu bar and status text they
// bring, how they follow the plan's changes, their order, and double-clicks.

#include <QMdiArea>
#include <QSignalSpy>
#include <vector>

#include "ReportTestSupport.h"

using namespace provisio;

namespace {

// The expected window title and status text of one report kind.
struct KindCase {
    ReportWindowKind kind;
    const char* title;
    const char* status;
};

// The sort test looks this table up by the kind's numeric value, so its entries must follow the
// order of ReportWindowKind; the Rotation has no sort, hence no status text.
const KindCase kKinds[] = {
    {ReportWindowKind::Summary, "Provisio1: Summary", "Sorted: Aisle, Item"},
    {ReportWindowKind::ShoppingList, "Provisio1: Shopping List", "Sorted: Aisle, Item"},
    {ReportWindowKind::PantryList, "Provisio1: Pantry List", "Sorted: Aisle, Item"},
    {ReportWindowKind::Rotation, "Provisio1: Rotation", ""},
};

}  // namespace

TEST_F(ReportWindowTest, TheViewCommandOpensAndClosesTheWindowAndIsCheckedWhileOpen)
{
    PlanDocument& doc = NewPlan();
    // The plan's views before any report opens, compared at the end to show that closed windows
    // took their views with them.
    const std::vector<DocumentView*> viewsBefore = doc.GetViews();
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.title);
        const MainCommand command = ViewAction(c.kind);
        EXPECT_FALSE(Action(command).isChecked());

        ReportSubWindow& frame = OpenReport(c.kind);
        EXPECT_EQ(frame.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(frame.GetKind(), c.kind);
        // A report opens maximized.
        EXPECT_TRUE(frame.isMaximized());
        EXPECT_EQ(doc.GetReportWindow(c.kind), static_cast<ReportWindow*>(&frame));
        EXPECT_EQ(m_main->GetMenuBarKind(), MainWindow::MenuBarKind::Report);
        EXPECT_TRUE(Action(command).isChecked());
        EXPECT_TRUE(Commands().exportReport->isEnabled());
        EXPECT_TRUE(Commands().print->isEnabled());
        EXPECT_TRUE(Commands().printPreview->isEnabled());
        // The catalog commands belong to the pantry window.
        EXPECT_FALSE(Commands().newAisle->isEnabled());
        EXPECT_FALSE(Commands().cut->isEnabled());

        // The same command closes it again.
        Action(command).trigger();
        // A closed window is deleted later; the deferred deletions are delivered here so the
        // checks see it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(doc.GetReportWindow(c.kind), nullptr);
        EXPECT_FALSE(Action(command).isChecked());
        // Only the plan's pantry window is left.
        EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 1);

        // Opened afresh and closed by its close box: the check mark goes too.
        QPointer<ReportSubWindow> pFrame = &OpenReport(c.kind);
        EXPECT_TRUE(Action(command).isChecked());
        pFrame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pFrame.isNull());
        EXPECT_EQ(doc.GetReportWindow(c.kind), nullptr);
        EXPECT_FALSE(Action(command).isChecked());
        EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 1);
    }
    // A closed window no longer hears the plan's changes: the plan is left with the
    // views it had before any report opened (tree, detail form, the main window's
    // watcher of the command states, recorder).
    doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
    EXPECT_EQ(doc.GetViews(), viewsBefore);
}

TEST_F(ReportWindowTest, EachPlanHasItsOwnReportWindows)
{
    PlanDocument& first = NewPlan();
    QPointer<ReportSubWindow> pFirstSummary = &OpenReport(ReportWindowKind::Summary);
    // The template already holds its foods, so the second plan is made from the same catalog; its
    // pantry window becomes the active one.
    PlanDocument& second = NewPlan();
    // The second plan's pantry window is active: its Summary is not open.
    EXPECT_FALSE(Commands().viewSummary->isChecked());
    ReportSubWindow& secondSummary = OpenReport(ReportWindowKind::Summary);
    EXPECT_EQ(secondSummary.windowTitle(), QStringLiteral("Provisio2: Summary"));
    // Opening the second plan's Summary leaves the first plan's Summary open and still recorded.
    EXPECT_EQ(first.GetReportWindow(ReportWindowKind::Summary), static_cast<ReportWindow*>(pFirstSummary.data()));
    EXPECT_EQ(second.GetReportWindow(ReportWindowKind::Summary), static_cast<ReportWindow*>(&secondSummary));

    // Closing the first plan takes its report windows with it, and only those.
    ASSERT_TRUE(m_main->CloseDocument(first));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirstSummary.isNull());
    EXPECT_EQ(second.GetReportWindow(ReportWindowKind::Summary), static_cast<ReportWindow*>(&secondSummary));
    // The two windows left are the second plan's pantry window and its Summary.
    EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 2);
}

TEST_F(ReportWindowTest, ASavedPlanRetitlesItsReportWindows)
{
    PlanDocument& doc = NewPlan();
    ReportSubWindow& summary = OpenReport(ReportWindowKind::Summary);
    ReportSubWindow& rotation = OpenReport(ReportWindowKind::Rotation);
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("home.pvo"));
    // SaveDocumentAs takes its file name from the fake prompts set above.
    ASSERT_TRUE(m_main->SaveDocumentAs(doc));
    EXPECT_EQ(summary.windowTitle(), QStringLiteral("home.pvo: Summary"));
    EXPECT_EQ(rotation.windowTitle(), QStringLiteral("home.pvo: Rotation"));
}

TEST_F(ReportWindowTest, AReportOpensInAisleItemOrderWithItsSortMenuAndStatusText)
{
    NewPlan();
    const struct {
        ReportWindowKind kind;
        QStringList sortItems;  // the popup's items, or "(plain)"
        QStringList items;      // the Item column as it opens
        int itemColumn;
    } cases[] = {
        {ReportWindowKind::Summary,
         {"by Aisle, Item", "by Vendor, Priority", "by Vendor, Cost", "by Quantity", "by Percentage", "by Shelf Life",
          "by Cost", "by Priority", "by Priority, Cost", "by Vendor, Priority, Cost"},
         {"Flour", "Honey", "Salt", "Beans", "Peaches"},
         1},
        {ReportWindowKind::ShoppingList,
         {"by Aisle, Item", "by Vendor, Priority", "by Vendor, Cost", "by Quantity", "by Cost", "by Priority",
          "by Priority, Cost", "by Vendor, Priority, Cost"},
         {"Flour", "Honey", "Salt", "Peaches"},
         1},
        {ReportWindowKind::PantryList,
         {"by Aisle, Item", "by Quantity", "by Percentage", "by Cost", "by Priority", "by Priority, Cost"},
         {"Flour", "Beans", "Peaches"},
         1},
        // Expired goods first; Beans expire after the one-month horizon.
        {ReportWindowKind::Rotation, {"(plain)"}, {"Flour", "Peaches"}, 2},
    };
    // Each report is opened in turn, so the Sort menu and status text checked are those of the
    // newly active window.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ReportSubWindow& frame = OpenReport(c.kind);
        ReportView& view = *frame.GetView();
        EXPECT_EQ(Column(view, c.itemColumn), c.items);
        QMenu* pSort = frame.GetSortMenu();
        // A report without sorting has a plain Sort item on the menu bar and headers that take no
        // clicks.
        if (c.sortItems == QStringList{"(plain)"}) {
            EXPECT_EQ(pSort, nullptr);
            EXPECT_EQ(CheckedSortItems(), c.sortItems);
            EXPECT_FALSE(view.GetList()->horizontalHeader()->sectionsClickable());
        } else {
            ASSERT_NE(pSort, nullptr);
            QStringList texts;
            for (QAction* pItem : pSort->actions())
                texts.append(pItem->text());
            EXPECT_EQ(texts, c.sortItems);
            // Whatever the popup holds, "by Aisle, Item" is the one item checked on opening.
            EXPECT_EQ(CheckedSortItems(), QStringList{"by Aisle, Item"});
        }
        // Looks up the kind's status text by its numeric value in kKinds.
        const KindCase& k = kKinds[static_cast<int>(c.kind)];
        EXPECT_EQ(SortIndicator(), QString::fromLatin1(k.status));
        EXPECT_TRUE(m_main->GetSortIndicator()->isEnabled());
    }
}

TEST_F(ReportWindowTest, TheSummaryShowsEveryColumnAsTheListShowsIt)
{
    NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    // Worked figures: Flour has 20 of 50, so 40 % and a lack of 30, costing 30 x $3.00 = $90.00;
    // Peaches 5 of 12 shows 41 %, 7 lacking at $1.50 is $10.50; Beans have 12 of 10 and show 100 %
    // with no lack; 60 and 24 months show as 5 Y and 2 Y, 18 months stays 18 M.
    EXPECT_EQ(Rows(view), QStringList({
                              "Baking|Flour|lb|20|40|50|30|$90.00||1.00|Walmart|Standard",
                              "Baking|Honey|lb|0|0|5|5|$750.00||1.00|Costco|Luxury",
                              "Baking|Salt|lb|0|0|4|4|$0.00|5 Y|1.00||Survival",
                              "Canned|Beans|can|12|100|10||$0.00|18 M|1.00||Survival",
                              "Canned|Peaches|can|5|41|12|7|$10.50|2 Y|1.00|Costco|Survival",
                          }));
    QHeaderView* pHeader = view.GetList()->horizontalHeader();
    const struct {
        const char* header;
        int width;
        Qt::Alignment align;
    } columns[] = {
        {"Aisle", 65, Qt::AlignLeft},     {"Item", 150, Qt::AlignLeft},   {"Unit", 50, Qt::AlignLeft},
        {"Qty", 36, Qt::AlignHCenter},    {"%", 36, Qt::AlignHCenter},    {"Goal", 36, Qt::AlignHCenter},
        {"Lack", 36, Qt::AlignHCenter},   {"Cost", 60, Qt::AlignRight},   {"Life", 50, Qt::AlignRight},
        {"Factor", 45, Qt::AlignHCenter}, {"Vendor", 100, Qt::AlignLeft}, {"Priority", 60, Qt::AlignLeft},
    };
    ASSERT_EQ(view.GetList()->model()->columnCount(), 12);
    // For each of the 12 columns: header text, width and horizontal alignment.
    for (int c = 0; c < 12; ++c) {
        SCOPED_TRACE(columns[c].header);
        EXPECT_EQ(view.GetList()->model()->headerData(c, Qt::Horizontal).toString(),
                  QString::fromLatin1(columns[c].header));
        // The given width, drawn for characters 6 pixels wide, scaled to the list's font.
        const int nAverage = view.GetList()->fontMetrics().averageCharWidth();
        // If the font's average character were 7 pixels, Item would need at least 150 * 7 / 6 =
        // 175 pixels.
        EXPECT_GE(pHeader->sectionSize(c), columns[c].width * nAverage / ReportView::kSpecifiedAverageChar);
        // Each column is exactly as wide as the view's own fitted width for it.
        EXPECT_EQ(pHeader->sectionSize(c), view.FittedColumnWidth(c));
        const auto align = Qt::Alignment(view.GetList()->model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
        // Only the horizontal bits are compared; the vertical alignment is left free.
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, columns[c].align);
    }
    EXPECT_TRUE(view.GetList()->showGrid());
    EXPECT_EQ(view.GetList()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view.GetList()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The list covers the whole view.
    EXPECT_EQ(view.GetList()->geometry(), view.rect());
}

// The steps run in order on one window: each one starts from the sort the one before left.
TEST_F(ReportWindowTest, HeaderClicksAndSortCommandsOrderTheList)
{
    NewPlan();
    ReportSubWindow& frame = OpenReport(ReportWindowKind::Summary);
    ReportView& view = *frame.GetView();
    const struct {
        const char* step;  // "h<column>" header click, "m<index>" Sort menu command
        const char* status;
        QStringList checked;  // Sort items checked afterwards
        QStringList items;
    } steps[] = {
        // Right after opening, a click on "Cost" orders by Cost alone.
        {"h7", "Sorted: Cost", {}, {"Beans", "Salt", "Peaches", "Flour", "Honey"}},
        // A second click reverses it; rows equal in every key keep catalog order.
        {"h7", "Sorted: Cost", {}, {"Honey", "Flour", "Peaches", "Beans", "Salt"}},
        // Further clicks build keys, the most recent first.
        {"h11", "Sorted: Priority, Cost", {}, {"Peaches", "Beans", "Salt", "Flour", "Honey"}},
        {"m8", "Sorted: Priority, Cost", {"by Priority, Cost"}, {"Beans", "Salt", "Peaches", "Flour", "Honey"}},
        // After a menu command a header click starts over: Item alone.
        {"h1", "Sorted: Item", {}, {"Beans", "Flour", "Honey", "Peaches", "Salt"}},
        {"m9",
         "Sorted: Vendor, Priority, Cost",
         {"by Vendor, Priority, Cost"},
         {"Beans", "Salt", "Peaches", "Honey", "Flour"}},
        {"m0", "Sorted: Aisle, Item", {"by Aisle, Item"}, {"Flour", "Honey", "Salt", "Beans", "Peaches"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // The number after the letter is a column for a header click or a position in the Sort
        // popup: "m8" is "by Priority, Cost", "m9" "by Vendor, Priority, Cost", "m0" "by Aisle,
        // Item".
        const int n = QString::fromLatin1(s.step + 1).toInt();
        if (s.step[0] == 'h') {
            ClickHeader(view, n);
        } else {
            QMenu* pSort = frame.GetSortMenu();
            ASSERT_NE(pSort, nullptr);
            pSort->actions().at(n)->trigger();
        }
        EXPECT_EQ(SortIndicator(), QString::fromLatin1(s.status));
        // A header click leaves no Sort menu item checked; a menu command checks its own item.
        EXPECT_EQ(CheckedSortItems(), s.checked);
        EXPECT_EQ(Column(view, 1), s.items);
    }
}

TEST_F(ReportWindowTest, TheRotationIgnoresHeaderClicks)
{
    NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Rotation).GetView();
    const QStringList before = Rows(view);
    // Any rebuild of the rows would show as a model reset.
    QSignalSpy resets(view.GetModel(), &QAbstractItemModel::modelReset);
    for (int c = 0; c < 8; ++c)
        ClickHeader(view, c);
    // Calling the handler directly is ignored as well as the clicks are.
    view.OnColumnClick(2);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(Rows(view), before);
    EXPECT_EQ(SortIndicator(), QString());
}

TEST_F(ReportWindowTest, ASelectionLeavesTheRowsAloneWhileAnyOtherChangeRebuildsThem)
{
    PlanDocument& doc = NewPlan();
    std::vector<ReportView*> views;
    for (const KindCase& c : kKinds)
        views.push_back(OpenReport(c.kind).GetView());
    // The Rotation rebuilds whenever its months field loses the focus; with the
    // Summary active, bringing the pantry window forward takes the focus from no field.
    m_main->GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(views[0]->parentWidget()));
    // Peaches (301) is in every report; its Item column is 1, in the Rotation 2.
    auto ItemColumns = [&] {
        QStringList all;
        for (std::size_t i = 0; i < views.size(); ++i)
            all.append(Column(*views[i], i == 3 ? 2 : 1).join(QLatin1Char(',')));
        return all;
    };
    const QStringList before = ItemColumns();
    ASSERT_TRUE(before.join(QLatin1Char(';')).contains(QStringLiteral("Peaches")));
    // The name is changed in the model with no hint, so only a report that rebuilds its rows can
    // show it.
    doc.GetMarket().FindFoodstuff(301)->m_name = "Apricots";

    // A selection hint and a null hint must leave every list with the old name.
    doc.UpdateAllViews(nullptr, HintType::Select, 301);
    EXPECT_EQ(ItemColumns(), before);
    doc.UpdateAllViews(nullptr, nullptr);
    EXPECT_EQ(ItemColumns(), before);

    const HintType changes[] = {HintType::NameChanged, HintType::ItemMoved, HintType::AisleAdded};
    for (HintType change : changes) {
        const int code = static_cast<int>(change);
        // Each round uses a new name carrying the hint's code, so every round proves a fresh
        // rebuild for that hint.
        doc.GetMarket().FindFoodstuff(301)->m_name = "Apricots " + std::to_string(code);
        doc.UpdateAllViews(nullptr, change, 301);
        const QString strName = QStringLiteral("Apricots %1").arg(code);
        for (const QString& strColumn : ItemColumns())
            EXPECT_TRUE(strColumn.contains(strName)) << code << ": " << strColumn.toStdString();
    }

    // Hiding Luxury drops Honey from the Summary and the Shopping List.
    doc.OnShowLuxury();
    // NewPlan showed every priority, so this call hides Luxury; the Pantry List and Rotation never
    // held Honey, having none of it in stock.
    EXPECT_FALSE(Column(*views[0], 1).contains(QStringLiteral("Honey")));
    EXPECT_FALSE(Column(*views[1], 1).contains(QStringLiteral("Honey")));
}

TEST_F(ReportWindowTest, AChangeOfOneFoodstuffMovesOnlyItsRowsInTheList)
{
    PlanDocument& doc = NewPlan();
    ReportView& summary = *OpenReport(ReportWindowKind::Summary).GetView();
    const QAbstractItemModel* pModel = summary.GetList()->model();
    // The four spies tell a rebuild of the whole list from changes to single rows.
    QSignalSpy resets(pModel, &QAbstractItemModel::modelReset);
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    ASSERT_EQ(Column(summary, 1), QStringList({"Flour", "Honey", "Salt", "Beans", "Peaches"}));

    // A new quantity keeps Flour in its place: that row alone is redrawn.
    doc.GetMarket().FindFoodstuff(501)->m_quantity = 60;
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 501);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 0);
    EXPECT_EQ(Rows(summary)[0], QStringLiteral("Baking|Flour|lb|20|33|60|40|$120.00||1.00|Walmart|Standard"));

    // Peaches renamed Apricots moves above Beans: one row out, one row in.
    doc.GetMarket().FindFoodstuff(301)->m_name = "Apricots";
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 301);
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(inserted.count(), 1);
    // The second argument of rowsInserted is the first new row: Apricots goes to row 3, the first
    // row of Canned, ahead of Beans.
    EXPECT_EQ(inserted[0][1].toInt(), 3);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(Column(summary, 1), QStringList({"Flour", "Honey", "Salt", "Apricots", "Beans"}));

    // Setup may change every row: the list is rebuilt as a whole.
    doc.UpdateAllViews(nullptr, HintType::DocumentChanged, 0);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(Column(summary, 1), QStringList({"Flour", "Honey", "Salt", "Apricots", "Beans"}));
}

TEST_F(ReportWindowTest, DoubleClickingARowShowsThatFoodstuffInThePantryWindow)
{
    PlanDocument& doc = NewPlan();
    // The plan's pantry window is active before the report opens; the double-click must bring it
    // back.
    PantryWindow* pPantry = m_main->GetActivePantryFrame();
    ASSERT_NE(pPantry, nullptr);
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    ASSERT_EQ(m_main->GetMdiArea()->activeSubWindow()->objectName(), QStringLiteral("reportWindow"));
    QTableView* pList = view.GetList();
    const int row = static_cast<int>(Column(view, 1).indexOf(QStringLiteral("Beans")));
    ASSERT_GE(row, 0);
    const QRect cell = pList->visualRect(pList->model()->index(row, 1));
    // The recorder is cleared so that only the hints from the clicks below remain.
    m_recorder.m_entries.clear();
    // As a person does it: the first click selects the row, the second makes it a
    // double-click.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());

    ASSERT_FALSE(m_recorder.m_entries.empty());
    // The last hint is a selection of Beans (302) with no sender, so every view of the plan hears
    // it.
    EXPECT_EQ(m_recorder.m_entries.back().nType, HintType::Select);
    EXPECT_EQ(m_recorder.m_entries.back().nID, 302);
    EXPECT_EQ(m_recorder.m_entries.back().pSender, nullptr);
    EXPECT_EQ(m_main->GetMdiArea()->activeSubWindow(), pPantry);
    const QModelIndex node = pPantry->GetCatalogTree()->currentIndex();
    ASSERT_TRUE(node.isValid());
    EXPECT_EQ(node.data().toString(), QStringLiteral("Beans"));
    // Showing a foodstuff does not mark the plan as changed.
    EXPECT_FALSE(doc.IsModified());
    // The report's rows stay as they were.
    EXPECT_EQ(Column(view, 1).at(row), QStringLiteral("Beans"));
}

TEST_F(ReportWindowTest, ClosingTheActiveOfSeveralMaximizedWindowsLeavesTheNextMaximized)
{
    NewPlan();
    auto ActiveIsMaximized = [this] {
        QMdiSubWindow* pActive = m_main->GetMdiArea()->activeSubWindow();
        return pActive != nullptr && pActive->isMaximized();
    };
    OpenReport(ReportWindowKind::Summary);
    OpenReport(ReportWindowKind::PantryList);
    OpenReport(ReportWindowKind::Rotation);
    // Closed with the View command.
    Action(ViewAction(ReportWindowKind::Rotation)).trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(m_main->GetActiveFrame(), nullptr);
    EXPECT_TRUE(ActiveIsMaximized()) << m_main->GetActiveFrame()->windowTitle().toStdString();

    // Closed by its close box, until only the pantry window is left.
    while (auto* pReport = qobject_cast<ReportSubWindow*>(m_main->GetActiveFrame())) {
        SCOPED_TRACE(pReport->windowTitle().toStdString());
        pReport->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(m_main->GetActiveFrame(), nullptr);
        EXPECT_TRUE(ActiveIsMaximized()) << m_main->GetActiveFrame()->windowTitle().toStdString();
    }
    ASSERT_NE(m_main->GetActivePantryFrame(), nullptr);

    // A window the person restored before closing it leaves the next as it was.
    QPointer<ReportSubWindow> pShopping = &OpenReport(ReportWindowKind::ShoppingList);
    m_main->GetActivePantryFrame();
    // Every window is restored before the active one closes, so no maximized state is carried
    // over.
    pShopping->showNormal();
    QApplication::processEvents();
    for (QMdiSubWindow* pWindow : m_main->GetMdiArea()->subWindowList())
        pWindow->showNormal();
    m_main->GetMdiArea()->setActiveSubWindow(pShopping);
    pShopping->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(m_main->GetActivePantryFrame(), nullptr);
    // The pantry window stays restored after the report closes.
    EXPECT_FALSE(m_main->GetActivePantryFrame()->isMaximized());
}

TEST_F(ReportWindowTest, TheMainTitleNamesTheActiveWindowAndTheProgramOnce)
{
    // Window name and program name are joined by an em dash with a space on each side.
    const QString kDash = QStringLiteral(" \u2014 ");
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("Provisio"));
    PlanDocument& doc = NewPlan();
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("Provisio1") + kDash + QStringLiteral("Provisio"));
    ReportSubWindow& summary = OpenReport(ReportWindowKind::Summary);
    // An active report puts its own title before the program name.
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("Provisio1: Summary") + kDash + QStringLiteral("Provisio"));
    // Restored or maximized, the title is the same.
    summary.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("Provisio1: Summary") + kDash + QStringLiteral("Provisio"));
    // With the pantry window active, the plan's name alone comes before the program name.
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetPantryFrames(doc).first());
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("Provisio1") + kDash + QStringLiteral("Provisio"));
    m_main->GetPantryFrames(doc).first()->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("Provisio1") + kDash + QStringLiteral("Provisio"));

    // A save renames the plan: the title follows.
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("f4.pvo"));
    ASSERT_TRUE(m_main->SaveDocumentAs(doc));
    // The title takes the saved file's name in place of the plan's untitled name.
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("f4.pvo") + kDash + QStringLiteral("Provisio"));

    ASSERT_TRUE(m_main->CloseDocument(doc));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With no plan left, the title is the program name alone.
    EXPECT_EQ(m_main->GetShownTitle(), QStringLiteral("Provisio"));
}
