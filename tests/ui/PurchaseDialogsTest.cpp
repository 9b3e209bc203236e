// SPDX-License-Identifier: GPL-3.0-or-later
// The Purchase Detail and Record Usage dialogs on their own: texts, keyboard order,
// the expiration proposal when the purchase date box is left, and the refusal of a
// quantity that is not an unsigned whole number and of a date that is no date.

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "UiTestSupport.h"
#include "desktop/LocaleFormat.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"

using namespace provisio;

namespace {

class PurchaseDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 0, 0)); }
    void TearDown() override { Clock::Unpin(); }

    // Shows the dialog as the form would open it for a foodstuff of nMonths months.
    void Open(PurchaseDetailDialog& dlg, std::int32_t nMonths, const char* pszPurchased, const char* pszExpires)
    {
        dlg.m_months = nMonths;
        dlg.m_hasExpiration = nMonths != 0;
        dlg.m_purchaseDate = pszPurchased;
        dlg.m_expirationDate = pszExpires;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    // The person leaves the purchase date box with Tab.
    static void LeaveDateBox(PurchaseDetailDialog& dlg, const QString& strTyped)
    {
        dlg.GetPurchaseDateBox()->setFocus(Qt::TabFocusReason);
        dlg.GetPurchaseDateBox()->selectAll();
        QTest::keyClicks(dlg.GetPurchaseDateBox(), strTyped);
        QTest::keyClick(dlg.GetPurchaseDateBox(), Qt::Key_Tab);
    }
    // The texts as shown: a mnemonic's "&" only underlines its letter.
    static QStringList Labels(const QDialog& dlg)
    {
        QStringList texts;
        for (const QLabel* pLabel : dlg.findChildren<QLabel*>())
            texts.append(QString(pLabel->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
        return texts;
    }

    FakePrompts m_prompts;
};

}  // namespace

TEST_F(PurchaseDialogsTest, PurchaseDetailTextsAndKeyboardOrder)
{
    PurchaseDetailDialog dlg(m_prompts);
    Open(dlg, 6, "12/16/2026", "6/16/2027");
    EXPECT_EQ(dlg.windowTitle(), "Purchase Detail");
    EXPECT_EQ(Labels(dlg), QStringList({"Enter or change the details of the purchase:", "Date of purchase:",
                                        "Expiration date of goods:", "Quantity purchased:", "Price paid per unit:"}));
    EXPECT_EQ(dlg.GetOkButton()->text(), "OK");
    EXPECT_EQ(dlg.GetCancelButton()->text(), "Cancel");
    EXPECT_TRUE(dlg.GetOkButton()->isDefault());
    EXPECT_LT(dlg.GetCancelButton()->x(), dlg.GetOkButton()->x());
    EXPECT_LT(dlg.GetQuantityBox()->width(), dlg.GetPurchaseDateBox()->width());

    // The quantity box has the focus; Tab then visits the date boxes, the price and the buttons.
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetQuantityBox());
    const QWidget* order[] = {dlg.GetPurchaseDateBox(), dlg.GetExpirationBox(), dlg.GetPriceBox(),
                              dlg.GetMakeUnitCostBox(), dlg.GetOkButton(),      dlg.GetCancelButton(),
                              dlg.GetQuantityBox()};
    for (const QWidget* pNext : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), pNext) << pNext->objectName().toStdString();
    }
}

TEST_F(PurchaseDialogsTest, LeavingThePurchaseDateProposesTheExpiration)
{
    PurchaseDetailDialog dlg(m_prompts);
    // The form opens it with today and today + 6 x 365 / 12 = 182 days.
    Open(dlg, 6, "12/16/2026", "6/16/2027");
    EXPECT_EQ(dlg.GetPurchaseDateBox()->text(), "12/16/2026");
    EXPECT_EQ(dlg.GetExpirationBox()->text(), "6/16/2027");
    EXPECT_EQ(dlg.GetQuantityBox()->text(), "0");

    LeaveDateBox(dlg, "1/1/2000");
    EXPECT_EQ(dlg.GetExpirationBox()->text(), "7/1/2000");

    // An expiration typed by hand is replaced when the date box is left again.
    dlg.GetExpirationBox()->setText("1/1/2099");
    LeaveDateBox(dlg, "2000-03-01");
    EXPECT_EQ(dlg.GetPurchaseDateBox()->text(), "3/1/2000");
    EXPECT_EQ(dlg.GetExpirationBox()->text(), "8/30/2000");

    // Text that is not a date is refused and stays as typed; nothing is proposed.
    LeaveDateBox(dlg, "soon");
    EXPECT_EQ(m_prompts.m_errors, QStringList{LocaleFormat::InvalidDateMessage()});
    EXPECT_EQ(dlg.GetPurchaseDateBox()->text(), "soon");
    EXPECT_EQ(dlg.GetExpirationBox()->text(), "8/30/2000");
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetPurchaseDateBox());
    m_prompts.m_errors.clear();

    LeaveDateBox(dlg, "12/16/2026");
    // A purchase of nothing is refused on OK, not while the dates are changed.
    dlg.GetQuantityBox()->setText(QStringLiteral("3"));
    QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_quantity, 3u);
    EXPECT_EQ(dlg.m_purchaseDate, "12/16/2026");
    EXPECT_EQ(dlg.m_expirationDate, "6/16/2027");
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
}

TEST_F(PurchaseDialogsTest, WithoutShelfLifeTheExpirationIsOffAndNothingIsProposed)
{
    PurchaseDetailDialog dlg(m_prompts);
    Open(dlg, 0, "12/16/2026", "");
    EXPECT_FALSE(dlg.GetExpirationBox()->isEnabled());
    EXPECT_EQ(dlg.GetExpirationBox()->text(), "");
    LeaveDateBox(dlg, "soon");
    EXPECT_EQ(dlg.GetPurchaseDateBox()->text(), "soon");
    EXPECT_EQ(dlg.GetExpirationBox()->text(), "");
}

TEST_F(PurchaseDialogsTest, LettersInTheQuantityAreRefusedAndTheDialogStaysOpen)
{
    PurchaseDetailDialog dlg(m_prompts);
    Open(dlg, 6, "12/16/2026", "6/16/2027");
    QTest::keyClicks(dlg.GetQuantityBox(), "abc");
    QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(m_prompts.m_errors, QStringList{PurchaseDetailDialog::kInvalidNumber});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetQuantityBox());
    EXPECT_EQ(dlg.m_quantity, 0u);

    // Leaving the date box also transfers the boxes: refused again, nothing proposed.
    LeaveDateBox(dlg, "1/1/2000");
    EXPECT_EQ(m_prompts.m_errors.size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetQuantityBox());
    EXPECT_EQ(dlg.GetExpirationBox()->text(), "6/16/2027");

    QTest::keyClick(dlg.GetQuantityBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dlg.GetQuantityBox(), " 12 ");
    QTest::keyClick(dlg.GetQuantityBox(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_quantity, 12u);
}

// Zero, a fraction and a number beyond what a plan holds are refused with the
// message that says why; the box shows the largest quantity whole.
TEST_F(PurchaseDialogsTest, TheQuantityRefusalsSayWhy)
{
    const QString strInvalid = QStringLiteral("Please enter a positive integer.");
    const struct {
        const char* pszTyped;
        QString strError;
    } cases[] = {
        {"0", strInvalid},
        {"2.5", strInvalid},
        {"4294967296", QStringLiteral("A quantity can be at most 4294967295.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        m_prompts.m_errors.clear();
        PurchaseDetailDialog dlg(m_prompts);
        Open(dlg, 6, "12/16/2026", "6/16/2027");
        QTest::keyClicks(dlg.GetQuantityBox(), c.pszTyped);
        QTest::keyClick(dlg.GetQuantityBox(), Qt::Key_Return);
        EXPECT_EQ(m_prompts.m_errors, QStringList{c.strError});
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetQuantityBox());
    }
    PurchaseDetailDialog dlg(m_prompts);
    dlg.m_quantity = 4294967295u;
    Open(dlg, 6, "12/16/2026", "6/16/2027");
    EXPECT_TRUE(TextFitsBox(*dlg.GetQuantityBox())) << dlg.GetQuantityBox()->width();
}

TEST_F(PurchaseDialogsTest, CancelLeavesTheMembersAsTheyWereSet)
{
    PurchaseDetailDialog dlg(m_prompts);
    Open(dlg, 6, "12/16/2026", "6/16/2027");
    QTest::keyClicks(dlg.GetQuantityBox(), "5");
    dlg.GetPurchaseDateBox()->setText("1/1/2001");
    QTest::mouseClick(dlg.GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.m_quantity, 0u);
    EXPECT_EQ(dlg.m_purchaseDate, "12/16/2026");
}

// The number itself is read by the core (see TextNumberTest); the box adds only
// that blanks around it, as a person may type them, do not count.
TEST(PurchaseDetailQuantity, BlanksAroundTheNumberAreTheBoxs)
{
    const struct {
        QString strText;
        bool bAccepted;
        std::uint32_t nValue;
    } cases[] = {
        {QStringLiteral(" 8 "), true, 8},
        {QStringLiteral("1"), true, 1},
        {QStringLiteral("\t4294967295\n"), true, 4294967295u},
        {QStringLiteral("\u00A012\u3000"), true, 12},  // no-break and wide blanks
        {QStringLiteral("1 2"), false, 0},
        {QStringLiteral("   "), false, 0},
        {QStringLiteral(" 4294967296 "), false, 0},
        {QStringLiteral("\u0661"), false, 0},  // a digit, but not a decimal one of ASCII
    };
    for (const auto& c : cases) {
        std::uint32_t n = 99;
        EXPECT_EQ(PurchaseDetailDialog::ReadQuantity(c.strText, n), c.bAccepted) << c.strText.toStdString();
        EXPECT_EQ(n, c.bAccepted ? c.nValue : 99u) << c.strText.toStdString();
    }
}

TEST(PurchaseDetailProposal, ShelfLifeInDays)
{
    const Date dtFrom = Date::FromYmd(2026, 1, 1);
    const struct {
        std::int32_t nMonths;
        Date dtExpected;
    } cases[] = {
        {6, Date::FromYmd(2026, 7, 2)},   // 182 days
        {12, Date::FromYmd(2027, 1, 1)},  // 365 days
        {1, Date::FromYmd(2026, 1, 31)},  // 30 days
        {2000000000, Date::Null()},       // beyond the calendar: does not expire
    };
    for (const auto& c : cases)
        EXPECT_EQ(PurchaseDetailDialog::ProposeExpiration(dtFrom, c.nMonths), c.dtExpected) << c.nMonths;
}

TEST_F(PurchaseDialogsTest, RecordUsageTextsAndQuantity)
{
    RecordUsageDialog dlg(m_prompts);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Record Usage");
    EXPECT_EQ(Labels(dlg), QStringList{"Enter the quantity that has been removed from storage.\n"
                                       "The earliest expiring items will be removed automatically."});
    EXPECT_EQ(dlg.GetQuantityBox()->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetQuantityBox());
    EXPECT_TRUE(dlg.GetOkButton()->isDefault());
    EXPECT_LT(dlg.GetCancelButton()->x(), dlg.GetOkButton()->x());

    QTest::keyClicks(dlg.GetQuantityBox(), "x");
    QTest::keyClick(dlg.GetQuantityBox(), Qt::Key_Return);
    EXPECT_EQ(m_prompts.m_errors, QStringList{PurchaseDetailDialog::kInvalidNumber});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetQuantityBox());

    QTest::keyClick(dlg.GetQuantityBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dlg.GetQuantityBox(), "3");
    QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_quantity, 3u);
}
