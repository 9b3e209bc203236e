// SPDX-License-Identifier: GPL-3.0-or-later
// The start page the main window shows while no plan is open: each of its commands
// opens a plan and gives way to the plan's window, the page comes back when the
// last plan closes, it is worked from the keyboard, and the example plan opens as
// an untitled copy that a save never writes back.

#include <QAccessible>
#include <QCommandLinkButton>
#include <QCryptographicHash>
#include <functional>

#include "UiTestSupport.h"
#include "ui/StartPage.h"

using namespace provisio;

namespace {

QByteArray Digest(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

class StartPageTest : public MainWindowTest {
protected:
    StartPage& Page() { return *m_main->GetStartPage(); }
    // A scratch copy of the fixture plan standing in for the installed example.
    QString ExampleCopy()
    {
        const QString strExample = m_dir.filePath(QStringLiteral("family-example.pvo"));
        if (!QFile::exists(strExample)) {
            EXPECT_TRUE(QFile::copy(TestDataPath(QStringLiteral("catalog.pvo")), strExample));
        }
        QFile::setPermissions(strExample, QFile::ReadOwner | QFile::WriteOwner);
        return strExample;
    }
};

TEST_F(StartPageTest, EachCommandOpensAPlanAndThePageComesBackWhenItCloses)
{
    // A plan used before, for the recent list.
    const QString strRecent = CatalogCopy();
    ASSERT_NE(m_main->OpenDocumentFile(strRecent), nullptr);
    ASSERT_TRUE(m_main->CloseDocument(*m_main->GetDocuments().front()));
    m_main->SetExamplePlanPath(ExampleCopy());

    struct Case {
        const char* name;
        std::function<QAbstractButton*(StartPage&)> button;
        // The plan's file once opened; empty for a plan without one.
        QString strPath;
        std::string title;
    };
    const Case cases[] = {
        {"New Plan", [](StartPage& p) { return p.GetNewPlanButton(); }, QString(), "Provisio1"},
        {"Open", [](StartPage& p) { return p.GetOpenButton(); }, strRecent, "catalog.pvo"},
        {"Example", [](StartPage& p) { return p.GetExampleButton(); }, QString(), "family-example"},
        {"Recent", [](StartPage& p) { return p.GetRecentButtons().value(0); }, strRecent, "catalog.pvo"},
    };
    m_prompts.m_openName = strRecent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_main->GetDocuments().empty());
        EXPECT_TRUE(m_main->IsStartPageShown());
        EXPECT_TRUE(Page().isVisible());
        QAbstractButton* pButton = c.button(Page());
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->isEnabled());
        QTest::mouseClick(pButton, Qt::LeftButton);

        ASSERT_EQ(m_main->GetDocuments().size(), 1u);
        PlanDocument& doc = *m_main->GetDocuments().front();
        EXPECT_EQ(QString::fromStdString(doc.GetPathName()), c.strPath);
        EXPECT_EQ(doc.GetTitle(), c.title);
        EXPECT_FALSE(m_main->IsStartPageShown());
        EXPECT_FALSE(Page().isVisible());
        EXPECT_EQ(m_main->GetPantryFrames(doc).size(), 1);
        EXPECT_NE(m_main->GetActivePantryFrame(), nullptr);

        doc.SetModifiedFlag(false);
        ASSERT_TRUE(m_main->CloseDocument(doc));
    }
    EXPECT_TRUE(m_main->IsStartPageShown());
    EXPECT_TRUE(m_prompts.m_errors.isEmpty()) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StartPageTest, TheRecentPlansFollowTheRecentList)
{
    EXPECT_TRUE(Page().GetRecentButtons().isEmpty());
    const QString strFirst = CatalogCopy();
    const QString strSecond = m_dir.filePath(QStringLiteral("second plan.pvo"));
    ASSERT_TRUE(QFile::copy(strFirst, strSecond));
    for (const QString& strPath : {strFirst, strSecond}) {
        ASSERT_NE(m_main->OpenDocumentFile(strPath), nullptr);
        ASSERT_TRUE(m_main->CloseDocument(*m_main->GetDocuments().front()));
    }
    // Newest first, named by the file with its folder below.
    const QList<QCommandLinkButton*>& buttons = Page().GetRecentButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("second plan.pvo"));
    EXPECT_EQ(buttons[0]->description(), QDir::toNativeSeparators(m_dir.path()));
    EXPECT_EQ(buttons[0]->accessibleName(), QStringLiteral("Open second plan.pvo"));
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("catalog.pvo"));

    // A plan that went away is dropped from the page as from the menu.
    ASSERT_TRUE(QFile::remove(strSecond));
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_TRUE(m_main->GetDocuments().empty());
    EXPECT_EQ(m_prompts.m_errors.size(), 1);
    ASSERT_EQ(Page().GetRecentButtons().size(), 1);
    EXPECT_EQ(Page().GetRecentButtons()[0]->text(), QStringLiteral("catalog.pvo"));
    EXPECT_TRUE(m_main->IsStartPageShown());
}

TEST_F(StartPageTest, TheExampleOpensAsAnUntitledCopyThatSavingNeverWritesBack)
{
    const QString strExample = ExampleCopy();
    const QByteArray before = Digest(strExample);
    m_main->SetExamplePlanPath(strExample);
    QTest::mouseClick(Page().GetExampleButton(), Qt::LeftButton);
    ASSERT_EQ(m_main->GetDocuments().size(), 1u);
    PlanDocument& doc = *m_main->GetDocuments().front();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_GT(doc.GetMarket().GetFoodstuffCount(), 0);
    // It is not a plan of the person's own, so it does not join the recent plans.
    EXPECT_TRUE(m_recent->Files().isEmpty());

    // A change and Save: the person is asked for a name, as for a new plan.
    doc.GetEditor().NewAisle(nullptr);
    ASSERT_TRUE(doc.IsModified());
    const QString strSaved = m_dir.filePath(QStringLiteral("my plan.pvo"));
    m_prompts.m_saveName = strSaved;
    Commands().save->trigger();
    EXPECT_EQ(m_prompts.m_proposed, QStringList{QStringLiteral("family-example.pvo")});
    EXPECT_EQ(QString::fromStdString(doc.GetPathName()), strSaved);
    EXPECT_EQ(Digest(strExample), before);
    EXPECT_NE(Digest(strSaved), before);

    // Opened a second time, it is a second copy rather than the first brought forward.
    ASSERT_NE(m_main->OpenExamplePlan(), nullptr);
    EXPECT_EQ(m_main->GetDocuments().size(), 2u);
    EXPECT_TRUE(m_main->GetDocuments().back()->GetPathName().empty());
}

TEST_F(StartPageTest, WithoutAnExampleItsCommandIsGreyAndSaysWhy)
{
    m_main->SetExamplePlanPath(QString());
    EXPECT_FALSE(Page().GetExampleButton()->isEnabled());
    EXPECT_EQ(Page().GetExampleButton()->description(), QStringLiteral("The example plan is not installed."));
    EXPECT_EQ(m_main->OpenExamplePlan(), nullptr);

    // An example that cannot be read says so and leaves the page up.
    const QString strBroken = m_dir.filePath(QStringLiteral("broken.pvo"));
    m_main->SetExamplePlanPath(strBroken);
    EXPECT_TRUE(Page().GetExampleButton()->isEnabled());
    QTest::mouseClick(Page().GetExampleButton(), Qt::LeftButton);
    EXPECT_TRUE(m_main->GetDocuments().empty());
    EXPECT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_main->IsStartPageShown());
}

TEST_F(StartPageTest, TheKeyboardReachesEveryCommandInPageOrder)
{
    ASSERT_NE(m_main->OpenDocumentFile(CatalogCopy()), nullptr);
    ASSERT_TRUE(m_main->CloseDocument(*m_main->GetDocuments().front()));
    m_main->SetExamplePlanPath(ExampleCopy());
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    Page().setFocus();

    const QList<QWidget*> order = {Page().GetNewPlanButton(), Page().GetOpenButton(), Page().GetExampleButton(),
                                   Page().GetRecentButtons().value(0)};
    for (int i = 0; i < order.size(); ++i) {
        ASSERT_NE(order[i], nullptr) << i;
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
        // Every command says what it is to a screen reader.
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(order[i]);
        ASSERT_NE(pAccessible, nullptr) << i;
        EXPECT_FALSE(pAccessible->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_FALSE(order[i]->accessibleDescription().isEmpty()) << i;
        if (i + 1 < order.size())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Space on the focused recent plan opens it; closing it puts the keyboard back
    // on the page's first command.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(m_main->GetDocuments().size(), 1u)
        << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString() << " focus: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    ASSERT_TRUE(m_main->CloseDocument(*m_main->GetDocuments().front()));
    EXPECT_EQ(QApplication::focusWidget(), Page().GetNewPlanButton());
}

}  // namespace
