// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook built into the program: F1 opens it from the main window with or
// without a plan, one window however often it is asked for, and every link
// between its pages leads to a page and a part that exist.

#include <QDir>
#include <QRegularExpression>
#include <QTextBrowser>

#include "UiTestSupport.h"
#include "ui/HandbookWindow.h"

using namespace provisio;

namespace {

QString ReadPage(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HandbookPages, EveryLinkBetweenPagesLeadsToAPageAndAPartThatExist)
{
    const QUrl home = HandbookWindow::HomePage();
    ASSERT_EQ(home.scheme(), QStringLiteral("qrc"));
    const QDir folder(QStringLiteral(":/handbook"));
    const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html"))) << pages.join(QLatin1Char(' ')).toStdString();
    ASSERT_GT(pages.size(), 1);

    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    QStringList reached;
    for (const QString& strPage : pages) {
        const QString strText = ReadPage(folder.filePath(strPage));
        ASSERT_FALSE(strText.isEmpty()) << strPage.toStdString();
        for (const QRegularExpressionMatch& match : link.globalMatch(strText)) {
            const QUrl target(match.captured(1));
            if (!target.scheme().isEmpty())
                continue;  // a site outside, for the desktop's browser
            const QString strTarget = target.path().isEmpty() ? strPage : target.path();
            SCOPED_TRACE((strPage + QStringLiteral(" -> ") + match.captured(1)).toStdString());
            EXPECT_TRUE(pages.contains(strTarget));
            if (target.hasFragment()) {
                EXPECT_TRUE(ReadPage(folder.filePath(strTarget))
                                .contains(QStringLiteral("<a name=\"%1\">").arg(target.fragment())));
            }
            reached.append(strTarget);
        }
    }
    // No page is left where no link leads.
    for (const QString& strPage : pages)
        if (strPage != QStringLiteral("index.html")) {
            EXPECT_TRUE(reached.contains(strPage)) << strPage.toStdString();
        }
}

TEST_F(MainWindowTest, F1OpensTheHandbookWithOrWithoutAPlan)
{
    QAction& handbook = Action(&MainWindow::Commands::handbook);
    EXPECT_EQ(handbook.shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(handbook.isEnabled());

    QTest::keyClick(m_main.get(), Qt::Key_F1);
    auto* pWindow = m_main->findChild<HandbookWindow*>();
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow));
    EXPECT_TRUE(pWindow->isWindow());
    EXPECT_EQ(pWindow->GetBrowser()->source(), HandbookWindow::HomePage());
    EXPECT_EQ(pWindow->GetBrowser()->documentTitle(), QStringLiteral("Provisio Handbook"));
    EXPECT_FALSE(pWindow->GetBrowser()->toPlainText().isEmpty());

    // With a plan open and the handbook closed, F1 brings the same window back.
    pWindow->close();
    OpenCatalog();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    QTest::keyClick(Tree().viewport(), Qt::Key_F1);
    EXPECT_EQ(m_main->findChildren<HandbookWindow*>().size(), 1);
    EXPECT_TRUE(pWindow->isVisible());

    // A link to another page is followed inside the window.
    pWindow->GetBrowser()->setSource(QUrl(QStringLiteral("undo.html")));
    EXPECT_EQ(pWindow->GetBrowser()->documentTitle(), QStringLiteral("Undo and Redo"));
}

}  // namespace
