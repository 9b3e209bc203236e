// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export in a report window: the save dialog's proposal, the file written,
// the extension, replacing a file, and failures the person is told about.

#include <QFile>

#include "ReportTestSupport.h"
#include "reports/ExportReport.h"

using namespace provisio;

// Each case opens one report kind, runs the export command and checks three things: the one name
// offered to the save dialog, the file's opening lines, and that the whole file equals ToBytes of
// the view's rows.
TEST_F(ReportWindowTest, ExportWritesTheRowsAsShownUnderTheProposedName)
{
    NewPlan();
    const struct {
        ReportWindowKind kind;
        const char* proposed;
        const char* firstLines;  // title, date and (but in the Rotation) sort rows
        const char* header;
    } cases[] = {
        {ReportWindowKind::Summary, "Summary.txt", "Summary\r\n12/16/2026\r\nSorted: Aisle, Item\r\n",
         "Aisle\tItem\tUnit\tQty\t%\tGoal\tLack\tCost\tLife\tFactor\tVendor\tPriority\r\n"},
        {ReportWindowKind::ShoppingList, "Shopping List.txt", "Shopping List\r\n12/16/2026\r\nSorted: Aisle, Item\r\n",
         "Aisle\tItem\tQty\tUnit\tLack\tCost\tVendor\tPriority\r\n"},
        {ReportWindowKind::PantryList, "Pantry List.txt", "Pantry List\r\n12/16/2026\r\nSorted: Aisle, Item\r\n",
         "Aisle\tItem\tUnit\tQty\t%\tGoal\tLack\tCost\tLife\tPriority\r\n"},
        {ReportWindowKind::Rotation, "Rotation.txt", "Rotation\r\nDecember 16, 2026\r\n",
         "Expires\tAisle\tItem\tUnit\tQty\t%\tPurchased\tLife\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        ReportView& view = *OpenReport(c.kind).GetView();
        // m_proposed gathers every name offered to the save dialog, so it is emptied for each
        // case.
        m_prompts.m_proposed.clear();
        // m_saveName is the save dialog's answer, so the file lands in m_dir under the proposed
        // name.
        m_prompts.m_saveName = m_dir.filePath(QString::fromLatin1(c.proposed));
        // The toolbar's Export button is this same command.
        ASSERT_TRUE(m_main->GetToolBar()->actions().contains(&*Commands().exportReport));
        Commands().exportReport->trigger();
        EXPECT_EQ(m_prompts.m_proposed, QStringList{QString::fromLatin1(c.proposed)});
        const QByteArray bytes = ReadFile(m_prompts.m_saveName);
        // Lines end in CRLF and cells are tab-separated; the Rotation has no sort line and writes
        // its date in words.
        EXPECT_TRUE(bytes.startsWith(QByteArray(c.firstLines) + c.header)) << bytes.toStdString();
        EXPECT_EQ(bytes.toStdString(), ExportReport::ToBytes(view.GetRows()));
        EXPECT_TRUE(m_prompts.m_errors.isEmpty());
    }
}

TEST_F(ReportWindowTest, ExportFollowsTheOrderShown)
{
    NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    // Column 7 of the Summary is Cost; after the second click the rows run most costly first.
    ClickHeader(view, 7);
    ClickHeader(view, 7);
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("cost.txt"));
    Commands().exportReport->trigger();
    // Splitting on LF alone leaves each CR at the end of its piece, which is why every expected
    // line ends in \r.
    const QList<QByteArray> lines = ReadFile(m_prompts.m_saveName).split('\n');
    // Title, date, sort line and header take indexes 0 to 3, so rows start at 4; the size check
    // keeps index 7 in range.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[2], QByteArray("Sorted: Cost\r"));
    // Honey lacks the most money, then Flour; empty cells stay between their tabs.
    EXPECT_EQ(lines[4], QByteArray("Baking\tHoney\tlb\t0\t0\t5\t5\t$750.00\t\t1.00\tCostco\tLuxury\r"));
    EXPECT_EQ(lines[5], QByteArray("Baking\tFlour\tlb\t20\t40\t50\t30\t$90.00\t\t1.00\tWalmart\tStandard\r"));
    // Beans lack nothing and have no vendor, so those cells are empty but still bounded by tabs.
    EXPECT_EQ(lines[7], QByteArray("Canned\tBeans\tcan\t12\t100\t10\t\t$0.00\t18 M\t1.00\t\tSurvival\r"));
}

TEST_F(ReportWindowTest, ExportAddsTheExtensionAndAsksBeforeReplacingThatFile)
{
    PlanDocument& doc = NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::PantryList).GetView();
    const QString strTyped = m_dir.filePath(QStringLiteral("stock"));
    const QString strWritten = strTyped + QStringLiteral(".txt");
    m_prompts.m_saveName = strTyped;
    Commands().exportReport->trigger();
    EXPECT_FALSE(QFile::exists(strTyped));
    const QByteArray first = ReadFile(strWritten);
    EXPECT_EQ(first.toStdString(), ExportReport::ToBytes(view.GetRows()));
    // The file did not exist yet, so no replace question was asked.
    EXPECT_TRUE(m_prompts.m_questions.isEmpty());

    // The plan changes; the same name typed again names a file that exists.
    doc.GetPantry().AddPurchase(503, Clock::Now(), 3, Date());
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 503);
    // m_yesNo queues the answers to yes/no questions; false declines the replace, so the first
    // file must stay byte for byte.
    m_prompts.m_yesNo.push_back(false);
    Commands().exportReport->trigger();
    ASSERT_EQ(m_prompts.m_questions.size(), 1);
    EXPECT_EQ(m_prompts.m_questions[0], QStringLiteral("stock.txt already exists.\nDo you want to replace it?"));
    EXPECT_EQ(ReadFile(strWritten), first);

    m_prompts.m_yesNo.push_back(true);
    Commands().exportReport->trigger();
    EXPECT_EQ(ReadFile(strWritten).toStdString(), ExportReport::ToBytes(view.GetRows()));
    // The Pantry List has no Factor or Vendor columns, so Life is followed directly by Priority.
    EXPECT_TRUE(ReadFile(strWritten).contains("Baking\tSalt\tlb\t3\t75\t4\t1\t$0.00\t5 Y\tSurvival\r\n"));
}

TEST_F(ReportWindowTest, ExportThatCannotBeWrittenIsReportedAndCancelWritesNothing)
{
    NewPlan();
    OpenReport(ReportWindowKind::Summary);
    // The folder does not exist, so writing fails and the single error must name the file.
    const QString strBad = m_dir.filePath(QStringLiteral("no such folder/Summary.txt"));
    m_prompts.m_saveName = strBad;
    Commands().exportReport->trigger();
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_errors[0].contains(QStringLiteral("Summary.txt"))) << m_prompts.m_errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(strBad));

    m_prompts.m_errors.clear();
    // An empty save name acts as a cancelled dialog: no error, no question, nothing written.
    m_prompts.m_saveName.clear();
    Commands().exportReport->trigger();
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
    EXPECT_TRUE(m_prompts.m_questions.isEmpty());
    // Neither the failed nor the cancelled export left any .txt file behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files), QStringList());
}
