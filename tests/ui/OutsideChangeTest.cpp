// SPDX-License-Identifier: GPL-3.0-or-later
// A plan changed on disk by another program while it is open: without unsaved
// changes it is read again in place (the selection, the report windows and their
// order kept); with unsaved changes the bar offers to read it again keeping them
// (the steps made again, those that no longer fit listed), to read it again
// dropping them, or to go on.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>

#include "../support/CliRun.h"
#include "ReportTestSupport.h"
#include "document/FileStamp.h"
#include "ui/FoodstuffForm.h"
#include "ui/OutsideChangeBar.h"
#include "ui/PlanFileFollower.h"
#include "ui/reports/ReportSubWindow.h"

using namespace provisio;

namespace {

class OutsideChangeTest : public ReportWindowTest {
protected:
    // The report plan saved as home.pvo, Peaches (301) selected.
    PlanDocument& SavedPlan()
    {
        PlanDocument& doc = NewPlan();
        m_prompts.m_saveName = m_dir.filePath(QStringLiteral("home.pvo"));
        EXPECT_TRUE(m_main->SaveDocumentAs(doc));
        Select(Tree(), 301);
        return doc;
    }
    std::string Path() const { return m_dir.filePath(QStringLiteral("home.pvo")).toStdString(); }
    // Another program's change: the file read, changed and saved as a safe save
    // does, by a rename over the plan's file.
    void ChangeOutside(const std::function<void(PlanDocument&)>& change)
    {
        PlanDocument other;
        std::string strError;
        ASSERT_TRUE(other.OnOpenDocument(Path(), &strError)) << strError;
        change(other);
        ASSERT_TRUE(other.OnSaveDocument(Path(), &strError)) << strError;
    }
    std::size_t PurchasesOf(const PlanDocument& doc, std::int32_t id) const
    {
        const PantryItem* pItem = doc.GetPantry().Find(id);
        return pItem ? pItem->GetPurchaseCount() : 0;
    }
    bool BarShown() { return Frame().GetOutsideChangeBar()->isVisibleTo(&Frame()); }
    PlanFileFollower& Follower() { return m_main->GetFileFollower(); }
};

const Date kOutsideDay = Date::FromYmd(2026, 12, 1);

}  // namespace

TEST_F(OutsideChangeTest, APlanWithoutUnsavedChangesIsReadAgainInPlace)
{
    PlanDocument& doc = SavedPlan();
    ReportSubWindow& summary = OpenReport(ReportWindowKind::Summary);
    summary.GetSortMenu()->actions().at(3)->trigger();  // by Quantity
    const QString strSorted = SortIndicator();
    m_main->GetMdiArea()->setActiveSubWindow(m_main->GetPantryFrames(doc).front());
    ASSERT_EQ(PurchasesOf(doc, 503), 0u);

    ChangeOutside([](PlanDocument& other) {
        other.GetEditor().RecordPurchase(nullptr, 503, kOutsideDay, 3, Date::Null());
        other.GetEditor().Rename(nullptr, 302, "Pinto Beans");
    });
    Follower().CheckAll();
    EXPECT_EQ(PurchasesOf(doc, 503), 1u);
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(302)->m_name, "Pinto Beans");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.HasFileChangedOnDisk());
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
    // The selection and what the form shows are kept; the tree shows the new name.
    EXPECT_EQ(Tree().GetSelectedId(), 301);
    ASSERT_NE(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff->m_id, 301);
    EXPECT_EQ(Tree().FindNode(302).data().toString(), QStringLiteral("Pinto Beans"));
    // The report window stays, in its order, with the new figures.
    EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Summary), static_cast<ReportWindow*>(&summary));
    m_main->GetMdiArea()->setActiveSubWindow(&summary);
    EXPECT_EQ(SortIndicator(), strSorted);
    EXPECT_TRUE(m_main->statusBar()->currentMessage().contains(QStringLiteral("was read again")))
        << m_main->statusBar()->currentMessage().toStdString();
    // Undo has nothing to take back: the plan is the file's.
    EXPECT_FALSE(doc.GetEditor().CanUndo());
}

TEST_F(OutsideChangeTest, TheWatcherNoticesAFileReplacedByTheCommandLineTool)
{
    PlanDocument& doc = SavedPlan();
    // The tool's save replaces the file by a rename, as ours does; nothing but the
    // watcher tells the window.
    const CliResult r = RunCli({"buy", Path(), "Salt", "2", "--date", "2026-12-01"}, m_dir.path().toStdString(),
                               m_dir.path().toStdString());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(QTest::qWaitFor([&] { return PurchasesOf(doc, 503) == 1; }, 10000));
    EXPECT_FALSE(doc.IsModified());
    // And again: the watch follows the new file.
    ASSERT_EQ(RunCli({"buy", Path(), "Salt", "1"}, m_dir.path().toStdString(), m_dir.path().toStdString()).status, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return PurchasesOf(doc, 503) == 2; }, 10000));
}

TEST_F(OutsideChangeTest, ReloadAndKeepMyChangesMakesTheStepsAgainAndListsThoseThatNoLongerFit)
{
    PlanDocument& doc = SavedPlan();
    PlanEditor& editor = doc.GetEditor();
    ASSERT_TRUE(editor.SetQuantity(nullptr, 301, 30));
    ASSERT_TRUE(editor.RecordPurchase(nullptr, 302, kOutsideDay, 4, Date::Null()));
    ASSERT_TRUE(editor.SetUnit(nullptr, 502, "jar"));  // Honey: deleted outside
    ASSERT_TRUE(editor.SetVendor(nullptr, 301, "Aldi"));

    ChangeOutside([](PlanDocument& other) {
        other.GetEditor().DeleteItem(502);
        other.GetEditor().SetUnitCost(nullptr, 301, 175);
        other.GetEditor().RecordPurchase(nullptr, 503, kOutsideDay, 3, Date::Null());
    });
    Follower().CheckAll();
    ASSERT_TRUE(BarShown());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(301)->m_quantity, 30u);  // nothing read yet
    // The bar stands above both panes, across the window.
    OutsideChangeBar& bar = *Frame().GetOutsideChangeBar();
    EXPECT_LT(bar.mapTo(&Frame(), QPoint(0, 0)).y(), Tree().mapTo(&Frame(), QPoint(0, 0)).y());
    EXPECT_GE(bar.width(), Frame().GetSplitter()->width());
    if (const QByteArray dir = qgetenv("PROVISIO_SHOT_DIR"); !dir.isEmpty()) {
        // The layouts settle first: the pie's percent was still as wide as its last text.
        QApplication::processEvents();
        m_main->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/outside-change-bar.png"));
    }

    Frame().GetOutsideChangeBar()->GetReloadKeepingButton()->click();
    EXPECT_FALSE(BarShown());
    const Foodstuff& peaches = *doc.GetMarket().FindFoodstuff(301);
    EXPECT_EQ(peaches.m_quantity, 30u);    // mine
    EXPECT_EQ(peaches.m_vendor, "Aldi");   // mine
    EXPECT_EQ(peaches.m_cost, 175u);       // theirs, on the same foodstuff
    EXPECT_EQ(PurchasesOf(doc, 503), 1u);  // theirs
    EXPECT_EQ(PurchasesOf(doc, 302), 2u);  // the fixture's and mine
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(502), nullptr);
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_errors.front().contains(QStringLiteral("  Unit")))
        << m_prompts.m_errors.front().toStdString();
    EXPECT_FALSE(m_prompts.m_errors.front().contains(QStringLiteral("Quantity")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.HasFileChangedOnDisk());

    // Undo takes the steps back one by one, down to the file as it is now.
    EXPECT_EQ(editor.GetHistory().GetDoneCount(), 3u);
    for (int i = 0; i < 3; ++i)
        Commands().undo->trigger();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(301)->m_quantity, 12u);
    EXPECT_EQ(PurchasesOf(doc, 302), 1u);
    // Saving now asks nothing: the plan was read from the file as it is.
    Commands().redo->trigger();
    Commands().save->trigger();
    EXPECT_TRUE(m_prompts.m_changedQuestions.isEmpty());
}

TEST_F(OutsideChangeTest, ReloadDropsTheChangesOnlyWhenThePersonSaysSo)
{
    PlanDocument& doc = SavedPlan();
    ASSERT_TRUE(doc.GetEditor().SetQuantity(nullptr, 301, 30));
    ChangeOutside([](PlanDocument& other) { other.GetEditor().SetQuantity(nullptr, 302, 99); });
    Follower().CheckAll();
    ASSERT_TRUE(BarShown());

    m_prompts.m_yesNo.push_back(false);
    Frame().GetOutsideChangeBar()->GetReloadButton()->click();
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(301)->m_quantity, 30u);

    m_prompts.m_yesNo.push_back(true);
    Frame().GetOutsideChangeBar()->GetReloadButton()->click();
    EXPECT_EQ(m_prompts.m_questions.size(), 2);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(301)->m_quantity, 12u);
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(302)->m_quantity, 99u);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(OutsideChangeTest, IgnoreLeavesThePlanAndSaveAsksAsBefore)
{
    PlanDocument& doc = SavedPlan();
    ASSERT_TRUE(doc.GetEditor().SetQuantity(nullptr, 301, 30));
    ChangeOutside([](PlanDocument& other) { other.GetEditor().SetQuantity(nullptr, 302, 99); });
    Follower().CheckAll();
    ASSERT_TRUE(BarShown());
    Frame().GetOutsideChangeBar()->GetIgnoreButton()->click();
    EXPECT_FALSE(BarShown());
    // The same change is not told again.
    Follower().CheckAll();
    EXPECT_FALSE(BarShown());
    m_prompts.m_changedAnswers.push_back(Prompts::ChangedFileAnswer::Overwrite);
    Commands().save->trigger();
    EXPECT_EQ(m_prompts.m_changedQuestions.size(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(302)->m_quantity, 10u);
    // A later change is told again.
    ASSERT_TRUE(doc.GetEditor().SetQuantity(nullptr, 301, 31));
    ChangeOutside([](PlanDocument& other) { other.GetEditor().SetQuantity(nullptr, 302, 98); });
    Follower().CheckAll();
    EXPECT_TRUE(BarShown());
}
