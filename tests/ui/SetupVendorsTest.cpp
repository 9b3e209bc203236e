// SPDX-License-Identifier: GPL-3.0-or-later
// The Vendors page: the names it lists, renaming in place, deleting, and the
// change list applied in order on OK only.

#include <QLineEdit>
#include <QPushButton>

#include "SetupTestSupport.h"
#include "ui/VendorsPage.h"

using namespace provisio;

namespace {

class SetupVendorsTest : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        // Vendors spread over the top level and two aisles, some foodstuffs
        // without one, one of a priority that is not shown.
        m_foods = {
            AddFoodstuff(m_doc, 0, 10, "Mill Store"),
            AddFoodstuff(m_doc, 1, 11, "Corner Market"),
            AddFoodstuff(m_doc, 1, 12, ""),
            AddFoodstuff(m_doc, 2, 13, "mill store"),
            AddFoodstuff(m_doc, 2, 14, "Mill Store", Foodstuff::PRIORITY_LUXURY),
            AddFoodstuff(m_doc, 0, 15, ""),
        };
    }
    VendorsPage& Page() { return *m_dialog->GetVendorsPage(); }
    QListWidget* List() { return Page().GetVendorList(); }
    VendorsPage& OpenVendors()
    {
        Open();
        ClickEntry(SetupDialog::ENTRY_VENDORS);
        return Page();
    }
    QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows.append(List()->item(i)->text());
        return rows;
    }
    int RowOf(const char* pszName)
    {
        const QList<QListWidgetItem*> found = List()->findItems(QString::fromUtf8(pszName), Qt::MatchExactly);
        return found.isEmpty() ? -1 : List()->row(found.first());
    }
    void ClickRow(int nRow) { ClickAt(List(), List()->visualItemRect(List()->item(nRow)).center()); }
    // Renames a row with the Edit button, typing the new name and pressing Enter
    // (or Escape, to give up).
    void Rename(int nRow, const QString& strNew, bool bCancel = false)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A click on the selected row would itself open the editor a moment later.
        if (!List()->item(nRow)->isSelected())
            ClickRow(nRow);
        QTest::mouseClick(Page().GetEditButton(), Qt::LeftButton);
        QLineEdit* pEditor = OpenEditor();
        ASSERT_NE(pEditor, nullptr);
        pEditor->selectAll();
        QTest::keyClicks(pEditor, strNew);
        if (strNew.isEmpty())
            QTest::keyClick(pEditor, Qt::Key_Delete);
        QTest::keyClick(pEditor, bCancel ? Qt::Key_Escape : Qt::Key_Return);
        // The list takes the typed text a moment after the key.
        QApplication::processEvents();
    }
    // The in-place editor open on the list, or null. A closed one lingers until
    // deferred deletes run, so Rename runs them before it opens the next.
    QLineEdit* OpenEditor() { return List()->viewport()->findChild<QLineEdit*>(); }
    std::vector<std::string> Vendors() const
    {
        std::vector<std::string> vendors;
        for (const Foodstuff* pFood : m_foods)
            vendors.push_back(pFood->m_vendor);
        return vendors;
    }
    void Ok() { QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton); }
    void Cancel() { QTest::mouseClick(m_dialog->GetCancelButton(), Qt::LeftButton); }

    std::vector<Foodstuff*> m_foods;
};

using Names = std::vector<std::string>;

TEST_F(SetupVendorsTest, ListsEachNameOnceInByteOrder)
{
    OpenVendors();
    EXPECT_EQ(Rows(), (QStringList{"Corner Market", "Mill Store", "mill store"}));
    EXPECT_FALSE(Page().GetDeleteButton()->isEnabled());
    EXPECT_FALSE(Page().GetEditButton()->isEnabled());
}

TEST_F(SetupVendorsTest, ClickingARowEnablesTheButtonsAndTheEmptyAreaDisablesThem)
{
    OpenVendors();
    ClickRow(0);
    EXPECT_TRUE(Page().GetDeleteButton()->isEnabled());
    EXPECT_TRUE(Page().GetEditButton()->isEnabled());
    ClickAt(List(), QPoint(10, List()->viewport()->height() - 3));
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_FALSE(Page().GetDeleteButton()->isEnabled());
    EXPECT_FALSE(Page().GetEditButton()->isEnabled());
}

// A rename reaches every foodstuff of that exact name, in every aisle, shown or
// not, and only after OK.
TEST_F(SetupVendorsTest, RenameChangesEveryFoodstuffOfTheVendorOnOkOnly)
{
    for (bool bOk : {false, true}) {
        SCOPED_TRACE(bOk);
        OpenVendors();
        Rename(RowOf("Mill Store"), QStringLiteral("Grist Mill"));
        EXPECT_EQ(Rows(), (QStringList{"Corner Market", "Grist Mill", "mill store"}));
        EXPECT_EQ(Vendors(), (Names{"Mill Store", "Corner Market", "", "mill store", "Mill Store", ""}));
        bOk ? Ok() : Cancel();
    }
    EXPECT_EQ(Vendors(), (Names{"Grist Mill", "Corner Market", "", "mill store", "Grist Mill", ""}));
}

TEST_F(SetupVendorsTest, DeleteEmptiesTheVendorOnOk)
{
    OpenVendors();
    ClickRow(RowOf("Corner Market"));
    QTest::mouseClick(Page().GetDeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(m_prompts.m_questions.isEmpty());
    EXPECT_EQ(Rows(), (QStringList{"Mill Store", "mill store"}));
    EXPECT_EQ(Page().GetVendorNames().count("Corner Market"), 0u);
    EXPECT_EQ(m_foods[1]->m_vendor, "Corner Market");
    Ok();
    EXPECT_EQ(Vendors(), (Names{"Mill Store", "", "", "mill store", "Mill Store", ""}));
    // No list of vendors offers it any more.
    EXPECT_EQ(m_doc.GetMarket().GetVendorNames(), (Names{"Mill Store", "mill store"}));
}

// Renaming onto another vendor's name merges the two; the list shows the name
// twice until Setup is opened again.
TEST_F(SetupVendorsTest, RenameOntoAnotherVendorMerges)
{
    OpenVendors();
    Rename(RowOf("mill store"), QStringLiteral("Mill Store"));
    EXPECT_EQ(Rows(), (QStringList{"Corner Market", "Mill Store", "Mill Store"}));
    Ok();
    EXPECT_EQ(Vendors(), (Names{"Mill Store", "Corner Market", "", "Mill Store", "Mill Store", ""}));
    OpenVendors();
    EXPECT_EQ(Rows(), (QStringList{"Corner Market", "Mill Store"}));
}

// Changes apply in the order made: Corner Market to Alpha, then that row on to
// Mill Store, moves it into Mill Store; Mill Store's own row then renamed to Zed
// takes both along.
TEST_F(SetupVendorsTest, ChangesChainInTheOrderMade)
{
    OpenVendors();
    Rename(RowOf("Corner Market"), QStringLiteral("Alpha"));
    Rename(RowOf("Alpha"), QStringLiteral("Mill Store"));
    Rename(0, QStringLiteral("Zed"));  // the first "Mill Store" row: the old Corner Market
    EXPECT_EQ(Page().GetChanges(), (std::vector<VendorsPage::Change>{
                                       {"Corner Market", "Alpha"}, {"Alpha", "Mill Store"}, {"Mill Store", "Zed"}}));
    Ok();
    EXPECT_EQ(Vendors(), (Names{"Zed", "Zed", "", "mill store", "Zed", ""}));
}

// Escape gives the edit up: nothing is recorded. An empty new name is a rename to
// no vendor at all.
TEST_F(SetupVendorsTest, CancelledEditRecordsNothingAndAnEmptyNameClearsTheVendor)
{
    OpenVendors();
    Rename(RowOf("mill store"), QStringLiteral("Other"), true);
    EXPECT_TRUE(Page().GetChanges().empty());
    EXPECT_EQ(Rows(), (QStringList{"Corner Market", "Mill Store", "mill store"}));
    // The Setup dialog itself is still open after that Escape.
    EXPECT_TRUE(m_dialog->isVisible());
    Rename(RowOf("mill store"), QString());
    Ok();
    EXPECT_EQ(Vendors(), (Names{"Mill Store", "Corner Market", "", "", "Mill Store", ""}));
}

// After a deletion no row is selected but the buttons stay enabled; pressing them
// then does nothing.
TEST_F(SetupVendorsTest, ButtonsWithoutASelectedRowDoNothing)
{
    OpenVendors();
    ClickRow(0);
    QTest::mouseClick(Page().GetDeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_TRUE(Page().GetDeleteButton()->isEnabled());
    EXPECT_TRUE(Page().GetEditButton()->isEnabled());
    QTest::mouseClick(Page().GetDeleteButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(Page().GetEditButton(), Qt::LeftButton);
    EXPECT_EQ(List()->count(), 2);
    EXPECT_EQ(Page().GetChanges().size(), 1u);
    EXPECT_EQ(OpenEditor(), nullptr);
}

}  // namespace
