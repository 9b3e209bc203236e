// SPDX-License-Identifier: GPL-3.0-or-later
// How wide report columns open (wide enough for their header and cells in the
// list's font, at most about forty characters, a cut text whole in a tool tip),
// that widths the person drags are kept per report, and how wide a report window
// opens for its columns.

#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QToolTip>

#include "../support/TestPaths.h"
#include "ReportTestSupport.h"
#include "ui/reports/ReportCellDelegate.h"

using namespace provisio;

namespace {

// The room a cell's text has: the column less the style's margins and the grid.
int CellRoom(const QTableView& list, int column)
{
    // The cell's margin is the focus-frame margin plus one on each side, and one pixel goes to the
    // grid: a 100-pixel section with a margin metric of 2 leaves 100 - 6 - 1 = 93.
    const int nMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.horizontalHeader()->sectionSize(column) - 2 * nMargin - 1;
}

// The room a header's text has: the section less its margins and the sort mark.
int HeaderRoom(const QHeaderView& header, int column)
{
    const int nMargin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // With a header margin of 4, a 120-pixel section leaves 112, less the sort mark and another
    // margin when this column carries the sort indicator.
    int nRoom = header.sectionSize(column) - 2 * nMargin;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == column)
        nRoom -= header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + nMargin;
    return nRoom;
}

// Builds the option the delegate gets when painting this cell, with the list's font and the cell's
// rect, so IsCut is asked about exactly what is drawn.
QStyleOptionViewItem CellOption(const QTableView& list, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    option.fontMetrics = list.fontMetrics();
    option.rect = list.visualRect(index);
    return option;
}

// Shows the tool tip the list gives at the centre of the cell.
QString TipAt(const QTableView& list, const QModelIndex& index)
{
    const QPoint at = list.visualRect(index).center();
    // A ToolTip help event at the cell's centre makes the list ask its delegate for a tip the way
    // a hovering mouse would.
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    const QString strTip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    // Waits up to 100 × 20 ms for the tip to hide, so the next call cannot read this tip by
    // mistake.
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i)
        QTest::qWait(20);
    return strTip;
}

}  // namespace

TEST_F(ReportWindowTest, EveryReportOnTheExamplePlanOpensWithItsHeadersAndFirstScreenWhole)
{
    const QString strPlan = m_dir.filePath(QStringLiteral("family-of-four.pvo"));
    // Copied into the temporary folder so the test never changes the example itself.
    ASSERT_TRUE(QFile::copy(
        QString::fromUtf8(TestPaths::Resources()) + QStringLiteral("/../examples/family-of-four.pvo"), strPlan));
    PlanDocument* pDoc = m_main->OpenDocumentFile(strPlan);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetShownPriorities(7);
    pDoc->UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    pDoc->SetModifiedFlag(false);

    // Each report kind is opened in turn on the same plan.
    for (ReportWindowKind kind : kAllReportWindowKinds) {
        ReportSubWindow& frame = OpenReport(kind);
        SCOPED_TRACE(frame.windowTitle().toStdString());
        if (kind == ReportWindowKind::Rotation) {
            // A year ahead, so that the window is full.
            EnterRotationMonths(frame, QStringLiteral("12"));
        }
        if (kind == ReportWindowKind::ShoppingTrip) {
            // A month's money rather than a week's, so that the window is full.
            auto* pAmount = frame.findChild<QLineEdit*>(QStringLiteral("amountField"));
            ASSERT_NE(pAmount, nullptr);
            pAmount->setText(QStringLiteral("600"));
            QTest::keyClick(pAmount, Qt::Key_Return);
        }
        // Lets the reports finish filling and sizing their columns before anything is measured.
        QApplication::processEvents();
        const QTableView& list = *frame.GetView()->GetList();
        const QHeaderView& header = *list.horizontalHeader();
        const QAbstractItemModel& model = *list.model();
        const auto* pDelegate = qobject_cast<const ReportCellDelegate*>(list.itemDelegate());
        ASSERT_NE(pDelegate, nullptr);
        // Every header must fit whole in its room, sort mark included.
        for (int c = 0; c < model.columnCount(); ++c) {
            const QString strHeader = model.headerData(c, Qt::Horizontal).toString();
            EXPECT_LE(header.fontMetrics().horizontalAdvance(strHeader), HeaderRoom(header, c))
                << strHeader.toStdString();
        }
        // The example plan keeps no history; the History window's rows are measured in its own test.
        if (kind == ReportWindowKind::History)
            continue;
        EXPECT_GE(list.rowHeight(0), list.fontMetrics().height());
        const int nFirst = list.rowAt(0);
        // rowAt gives -1 past the last row, so when the rows end before the viewport does, the
        // last row of the model is used.
        int nLast = list.rowAt(list.viewport()->height() - 1);
        if (nLast < 0)
            nLast = model.rowCount() - 1;
        ASSERT_GE(nFirst, 0);
        // At least eleven rows on the first screen, enough for the widths to be tested.
        EXPECT_GE(nLast - nFirst, 10) << "the first screen shows too few rows to tell";
        for (int r = nFirst; r <= nLast; ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                const QModelIndex index = model.index(r, c);
                const QString strCell = index.data().toString();
                EXPECT_LE(list.fontMetrics().horizontalAdvance(strCell), CellRoom(list, c))
                    << "row " << r << " column " << c << ": " << strCell.toStdString();
                // The delegate's own test for a cut text must agree with the measurement above.
                EXPECT_FALSE(pDelegate->IsCut(CellOption(list, index), index)) << strCell.toStdString();
            }
        }
    }
}

TEST_F(ReportWindowTest, AColumnOpensNoWiderThanFortyCharactersAndShowsACutTextInATip)
{
    PlanDocument& doc = NewPlan();
    const QString strLong = QStringLiteral("Peaches in light syrup, halves, the large family-size can");
    doc.GetMarket().FindFoodstuff(301)->SetName(strLong.toStdString());
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 301);
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    const QTableView& list = *view.GetList();
    const QFontMetrics fm = list.fontMetrics();

    // Column 1 is the Item.
    EXPECT_LT(CellRoom(list, 1), fm.horizontalAdvance(strLong));
    // The room lies between the cap and 3 pixels over it: with an average character width of 7,
    // between 280 and 283.
    EXPECT_GE(CellRoom(list, 1), ReportView::kMaxColumnChars * fm.averageCharWidth());
    EXPECT_LE(CellRoom(list, 1), ReportView::kMaxColumnChars * fm.averageCharWidth() + 3);
    const QStringList items = Column(view, 1);
    const int nLong = static_cast<int>(items.indexOf(strLong));
    const int nShort = static_cast<int>(items.indexOf(QStringLiteral("Beans")));
    ASSERT_GE(nLong, 0);
    ASSERT_GE(nShort, 0);
    // The cut name comes back whole in the tip, while a name shown whole gets none.
    EXPECT_EQ(TipAt(list, list.model()->index(nLong, 1)), strLong);
    EXPECT_EQ(TipAt(list, list.model()->index(nShort, 1)), QString());
}

TEST_F(ReportWindowTest, ARowThatFollowsAChangeWithALongerTextWidensItsColumnWhichNeverShrinks)
{
    PlanDocument& doc = NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    const QTableView& list = *view.GetList();
    const QString strLonger = QStringLiteral("Peaches in light syrup, halves");
    // The longer name must not fit the opened column, or widening would have nothing to show.
    ASSERT_GT(list.fontMetrics().horizontalAdvance(strLonger), CellRoom(list, 1));
    // The spy lives only as long as the rename, so it counts the resets that rename caused and no
    // others.
    const int nResets = [&] {
        QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
        doc.GetMarket().FindFoodstuff(301)->SetName(strLonger.toStdString());
        doc.UpdateAllViews(nullptr, HintType::NameChanged, 301);
        return static_cast<int>(resets.count());
    }();
    ASSERT_EQ(nResets, 0) << "the rename is to be followed row by row";
    EXPECT_GE(CellRoom(list, 1), list.fontMetrics().horizontalAdvance(strLonger));
    const int nWidened = list.horizontalHeader()->sectionSize(1);
    // Widened to exactly the fitted width, not by some margin.
    EXPECT_EQ(nWidened, view.FittedColumnWidth(1));

    doc.GetMarket().FindFoodstuff(301)->SetName("Peaches");
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 301);
    // Going back to a shorter name leaves the widened column as it was.
    EXPECT_EQ(list.horizontalHeader()->sectionSize(1), nWidened);
}

TEST_F(ReportWindowTest, ColumnWidthsTheUserDragsAreRememberedPerReport)
{
    PlanDocument& doc = NewPlan();
    ReportView* pView = OpenReport(ReportWindowKind::Summary).GetView();
    QHeaderView* pHeader = pView->GetList()->horizontalHeader();
    // Before any drag, each column opens at its fitted width.
    const QList<int> opened = pView->GetColumnWidths();
    for (int c = 0; c < opened.size(); ++c)
        EXPECT_EQ(opened[c], pView->FittedColumnWidth(c)) << c;

    // The border between Item and Unit, dragged 60 pixels to the right.
    const QPoint border(pHeader->sectionViewportPosition(1) + pHeader->sectionSize(1) - 1, pHeader->height() / 2);
    QTest::mousePress(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, border);
    QTest::mouseMove(pHeader->viewport(), border + QPoint(30, 0));
    QTest::mouseMove(pHeader->viewport(), border + QPoint(60, 0));
    QTest::mouseRelease(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, border + QPoint(60, 0));
    QList<int> dragged = opened;
    dragged[1] = pHeader->sectionSize(1);
    // Allows the drag to land short of the full 60 pixels, but not by more than 20.
    ASSERT_GT(dragged[1], opened[1] + 40);
    EXPECT_EQ(pView->GetColumnWidths(), dragged);
    // A rebuild of the rows keeps them.
    doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
    EXPECT_EQ(pView->GetColumnWidths(), dragged);

    // Closed and opened again: the dragged widths.
    Action(ViewAction(ReportWindowKind::Summary)).trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pView = OpenReport(ReportWindowKind::Summary).GetView();
    EXPECT_EQ(pView->GetColumnWidths(), dragged);

    // Another report keeps its own.
    ReportView* pPantry = OpenReport(ReportWindowKind::PantryList).GetView();
    const int nPantryItem = pPantry->FittedColumnWidth(1);
    EXPECT_EQ(pPantry->GetColumnWidths().value(1), nPantryItem);
    // Widths set by the program (not by a drag) are not kept.
    pPantry->GetList()->horizontalHeader()->resizeSection(1, 300);
    Action(ViewAction(ReportWindowKind::PantryList)).trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenReport(ReportWindowKind::PantryList).GetView()->GetColumnWidths().value(1), nPantryItem);
}

TEST_F(ReportWindowTest, AReportWindowShowsItsColumnsWholeOpenedAndRestoredAsTheAreaAllows)
{
    const QString strPlan = m_dir.filePath(QStringLiteral("family-of-four.pvo"));
    ASSERT_TRUE(QFile::copy(
        QString::fromUtf8(TestPaths::Resources()) + QStringLiteral("/../examples/family-of-four.pvo"), strPlan));
    PlanDocument* pDoc = m_main->OpenDocumentFile(strPlan);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetModifiedFlag(false);
    m_main->showNormal();
    // A normal window of fixed size gives every case the same area width.
    m_main->resize(1000, 700);
    QApplication::processEvents();
    // The window active after opening the plan, made active again before each case so every report
    // opens from the same state.
    QMdiSubWindow* pPantry = m_main->GetMdiArea()->activeSubWindow();
    ASSERT_NE(pPantry, nullptr);
    // The widest a restored report window may be.
    const int nRoom = m_main->GetMdiArea()->viewport()->width();

    const struct {
        ReportWindowKind kind;
        bool whole;  // the area is wide enough for every column
    } cases[] = {
        {ReportWindowKind::Rotation, true},
        {ReportWindowKind::Forecast, true},
        {ReportWindowKind::Summary, false},
    };
    for (const auto& c : cases) {
        m_main->GetMdiArea()->setActiveSubWindow(pPantry);
        ReportSubWindow& frame = OpenReport(c.kind);
        SCOPED_TRACE(frame.windowTitle().toStdString());
        const ReportView& view = *frame.GetView();
        const QTableView& list = *view.GetList();
        // Report windows open maximized: every column in sight where the area holds them.
        QApplication::processEvents();
        ASSERT_TRUE(frame.isMaximized());
        // The header's whole length fits the viewport exactly when the area is wide enough for
        // every column.
        EXPECT_EQ(list.horizontalHeader()->length() <= list.viewport()->width(), c.whole);
        // Restored, they come back at their own size.
        frame.showNormal();
        QApplication::processEvents();
        EXPECT_LE(frame.width(), nRoom);
        if (c.whole) {
            EXPECT_LE(list.horizontalHeader()->length(), list.viewport()->width());
            EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        } else {
            // Too many columns to show whole: restored, the window takes the full width of the
            // area.
            EXPECT_EQ(frame.width(), nRoom);
        }
        // No label in the view may be squeezed below its size hint.
        for (const QLabel* pLabel : view.findChildren<QLabel*>())
            EXPECT_GE(pLabel->width(), pLabel->sizeHint().width()) << pLabel->text().toStdString();
        // Maximized again, as report windows open, before the next case.
        frame.showMaximized();
    }
}
