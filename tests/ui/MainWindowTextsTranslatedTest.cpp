// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the main window, its menus, the report windows and the dialogs they
// open show reaches the person through the translator, the core's words among
// them (report headers, sort keys, priorities, shelf lives): with a translator
// that marks whatever it is asked for, none of their texts is left unmarked.

#include "MarkingTranslator.h"
#include "ReportTestSupport.h"
#include "ui/AboutDialog.h"
#include "ui/PreferencesDialog.h"
#include "ui/TripPurchaseDialog.h"

using namespace provisio;

namespace {

class MainWindowTextsTranslatedTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        // Before the windows are made: they take their texts as they are built.
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
        ReportWindowTest::SetUp();
    }
    void TearDown() override
    {
        ReportWindowTest::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    static QStringList Headers(const ReportView& view)
    {
        QStringList headers;
        for (int c = 0; c < view.GetList()->model()->columnCount(); ++c)
            headers.append(view.GetList()->model()->headerData(c, Qt::Horizontal).toString());
        return headers;
    }

    MarkingTranslator m_translator;
};

TEST_F(MainWindowTextsTranslatedTest, TheMenusThePantryWindowAndEveryReportWindow)
{
    NewPlan();
    const ReportView* pSummary = nullptr;
    for (const ReportWindowKind kind : kAllReportWindowKinds) {
        const ReportView& view = *OpenReport(kind).GetView();
        if (kind == ReportWindowKind::Summary)
            pSummary = &view;
        // A report in a fixed order has none.
        const QString status = view.GetStatusText();
        EXPECT_TRUE(status.isEmpty() || MarkingTranslator::IsMarked(status)) << status.toStdString();
    }
    // The tree, the form's figures and choices of the plan's names, and the
    // report lists' cells are the plan's.
    const QStringList data = {
        QStringLiteral("catalogTree"), QStringLiteral("title"), QStringLiteral("balance"),
        QStringLiteral("goalBalance"), QStringLiteral("goalDate"), QStringLiteral("totalRequired"),
        QStringLiteral("totalPurchased"), QStringLiteral("lacking"), QStringLiteral("aisleChoice"),
        QStringLiteral("spoilsBeforeUse"), QStringLiteral("vendorChoice"), QStringLiteral("purchaseList"),
        // The program's name on the start page is a name in every language.
        QStringLiteral("startTitle")};
    EXPECT_EQ(UnmarkedTexts(*m_main, data), QStringList());

    // Among the cells, the core's words: every priority and shelf life of the Summary.
    ASSERT_NE(pSummary, nullptr);
    const ReportView& summary = *pSummary;
    const QStringList headers = {MarkingTranslator::Marked(QStringLiteral("Life")),
                                 MarkingTranslator::Marked(QStringLiteral("Priority"))};
    for (const QString& header : headers) {
        const int column = static_cast<int>(Headers(summary).indexOf(header));
        ASSERT_GE(column, 0) << header.toStdString() << " not in " << Headers(summary).join(' ').toStdString();
        const QStringList cells = Column(summary, column);
        ASSERT_FALSE(cells.isEmpty());
        for (const QString& cell : cells)
            EXPECT_TRUE(cell.isEmpty() || MarkingTranslator::IsMarked(cell)) << cell.toStdString();
        EXPECT_FALSE(cells.join(QString()).isEmpty()) << header.toStdString();
    }
}

TEST_F(MainWindowTextsTranslatedTest, ThePreferencesAboutAndTripDialogs)
{
    PreferencesDialog preferences;
    // The sample is an amount.
    EXPECT_EQ(UnmarkedTexts(preferences, {QStringLiteral("currencySample")}), QStringList());
    AboutDialog about;
    EXPECT_EQ(UnmarkedTexts(about, {}), QStringList());
    TripPurchaseDialog trip(m_prompts);
    trip.SetTicked(3, QStringLiteral("$38.50"));
    EXPECT_EQ(UnmarkedTexts(trip, {}), QStringList());
}

}  // namespace
