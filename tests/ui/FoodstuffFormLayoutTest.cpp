// SPDX-License-Identifier: GPL-3.0-or-later
// How the detail form lays itself out: side by side when the pane is wide enough,
// stacked in a narrow (tiled or cascaded) window, in one column narrower still, and every figure whole at any
// value the plan can hold.

#include <QScrollBar>

#include "FoodstuffFormTestSupport.h"

using namespace provisio;

namespace {

class FoodstuffFormLayoutTest : public FoodstuffFormTest {
protected:
    // The pane as wide as the tree plus nFormWidth for the form.
    void ResizeForm(int nFormWidth)
    {
        const int nTree = m_pane->sizes().value(0);
        m_pane->resize(nTree + m_pane->handleWidth() + nFormWidth, 720);
        m_pane->setSizes({nTree, nFormWidth});
        QApplication::processEvents();
    }
    // A control's rectangle in the form's page.
    QRect Place(const QWidget* pControl) const
    {
        return QRect(pControl->mapTo(m_form->widget(), QPoint(0, 0)), pControl->size());
    }
    const QWidget* Named(const char* pszName) const { return Control<QWidget>(pszName); }
    const QWidget* Pie() const { return m_form->findChild<PiePercent*>(); }
};

}  // namespace

TEST_F(FoodstuffFormLayoutTest, ANarrowPaneStacksTheCostBoxAndThePieAndNeedsNoSidewaysScrolling)
{
    Select(plan::kFlour);
    const int nWide = m_form->GetWideWidth();
    ASSERT_GT(nWide, 600);

    // Wide enough: Detail and Cost side by side, the pie right of the figures.
    ResizeForm(nWide + 40);
    EXPECT_FALSE(m_form->IsNarrow());
    EXPECT_EQ(Place(Named("costBox")).top(), Place(Named("detailBox")).top());
    EXPECT_GT(Place(Named("costBox")).left(), Place(Named("detailBox")).right());
    EXPECT_GT(Place(Pie()).left(), Place(Named("lacking")).right());
    EXPECT_EQ(m_form->horizontalScrollBar()->maximum(), 0);

    // Narrow (a window tiled beside others): stacked, nothing cut off sideways.
    for (int nWidth : {nWide - 1, 640}) {
        SCOPED_TRACE(nWidth);
        ResizeForm(nWidth);
        EXPECT_TRUE(m_form->IsNarrow());
        EXPECT_GT(Place(Named("costBox")).top(), Place(Named("detailBox")).bottom());
        EXPECT_GT(Place(Pie()).top(), Place(Named("lacking")).bottom());
        EXPECT_EQ(m_form->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(m_form->widget()->width(), m_form->viewport()->width());
    }

    // Narrower than that: the group on a line of its own under the quantity, the
    // figures and the pie under the purchases.
    const int nNarrow = m_form->GetShapeWidth(FoodstuffForm::Shape::Narrow);
    ASSERT_LT(m_form->GetShapeWidth(FoodstuffForm::Shape::Column), nNarrow);
    ResizeForm(nNarrow - 1);
    EXPECT_EQ(m_form->GetShape(), FoodstuffForm::Shape::Column);
    EXPECT_GT(Place(Named("groupChoice")).top(), Place(Named("quantity")).bottom());
    EXPECT_GT(Place(Named("totalRequired")).top(), Place(Named("purchaseList")).bottom());
    EXPECT_GT(Place(Pie()).top(), Place(Named("lacking")).bottom());
    EXPECT_EQ(m_form->horizontalScrollBar()->maximum(), 0);

    // And back.
    ResizeForm(nWide + 200);
    EXPECT_FALSE(m_form->IsNarrow());
    EXPECT_EQ(Place(Named("costBox")).top(), Place(Named("detailBox")).top());
}

TEST_F(FoodstuffFormLayoutTest, EveryFigureShowsWholeAtAnyValue)
{
    // More stock than 32 bits hold (4294967319), a goal balance of millions.
    PantryItem& item = Item(plan::kFlour);
    item.AddPurchase(Date::FromYmd(2026, 3, 1), 4294967295u, Date());
    item.AddPurchase(Date::FromYmd(2026, 3, 2), 20u, Date());
    Food(plan::kPeaches).m_quantity = 4000000000u;
    Food(plan::kPeaches).m_cost = 4000000000u;
    for (int nWidth : {1100, 620}) {
        SCOPED_TRACE(nWidth);
        ResizeForm(nWidth);
        m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kPeaches);
        Select(plan::kFlour);
        QApplication::processEvents();
        EXPECT_EQ(Value("totalPurchased"), QStringLiteral("4294967319"));
        Select(plan::kPeaches);
        QApplication::processEvents();
        for (const char* pszName :
             {"totalRequired", "totalPurchased", "lacking", "balance", "goalBalance", "goalDate"}) {
            const QLabel* pLabel = Control<QLabel>(pszName);
            EXPECT_GE(pLabel->contentsRect().width(), pLabel->fontMetrics().horizontalAdvance(pLabel->text()))
                << pszName << ": " << pLabel->text().toStdString();
        }
        EXPECT_GE(Value("goalBalance").size(), 11) << Value("goalBalance").toStdString();  // $ 100000.00 or more
    }
}
