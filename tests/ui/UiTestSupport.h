// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop tests share: prompts answered by the test, a view that records
// every hint it is given, and a main window on a scratch settings file.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "../support/TestPaths.h"
#include "desktop/RecentFileList.h"
#include "document/DocumentView.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "model/Clock.h"
#include "model/Market.h"
#include "model/Random.h"
#include "ui/CatalogTree.h"
#include "ui/FoodstuffForm.h"
#include "ui/MainWindow.h"
#include "ui/PantryWindow.h"
#include "ui/Prompts.h"
#include "ui/WindowSettings.h"

using namespace provisio;

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& strText, std::ostream* pOut)
{
    *pOut << '"' << strText.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* pOut)
{
    *pOut << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// Answers come from queues the test fills; a question nobody expected fails the test.
class FakePrompts : public Prompts {
public:
    bool AskYesNo(QWidget*, const QString& strText, bool bWarning) override
    {
        m_questions.append(strText);
        m_warnings.push_back(bWarning);
        if (m_yesNo.empty()) {
            ADD_FAILURE() << "unexpected question: " << strText.toStdString();
            return false;
        }
        const bool b = m_yesNo.front();
        m_yesNo.pop_front();
        return b;
    }
    SaveAnswer AskSaveChanges(QWidget*, const QString& strTitle) override
    {
        m_saveQuestions.append(strTitle);
        if (m_saveAnswers.empty()) {
            ADD_FAILURE() << "unexpected save question for " << strTitle.toStdString();
            return SaveAnswer::Cancel;
        }
        const SaveAnswer a = m_saveAnswers.front();
        m_saveAnswers.pop_front();
        return a;
    }
    ChangedFileAnswer AskOverwriteChangedFile(QWidget*, const QString& strFile) override
    {
        m_changedQuestions.append(strFile);
        if (m_changedAnswers.empty()) {
            ADD_FAILURE() << "unexpected changed-file question for " << strFile.toStdString();
            return ChangedFileAnswer::Cancel;
        }
        const ChangedFileAnswer a = m_changedAnswers.front();
        m_changedAnswers.pop_front();
        return a;
    }
    ChangedFileAnswer AskReplaceDamagedFile(QWidget*, const QString& strFile, const QString& strWhat) override
    {
        m_damagedQuestions.append(strFile + QStringLiteral(": ") + strWhat);
        if (m_damagedAnswers.empty()) {
            ADD_FAILURE() << "unexpected damaged-file question for " << strFile.toStdString();
            return ChangedFileAnswer::Cancel;
        }
        const ChangedFileAnswer a = m_damagedAnswers.front();
        m_damagedAnswers.pop_front();
        return a;
    }
    bool AskOpenAnyway(QWidget*, const QString& strFile) override
    {
        m_openAnywayQuestions.append(strFile);
        if (m_openAnyway.empty()) {
            ADD_FAILURE() << "unexpected open-anyway question for " << strFile.toStdString();
            return false;
        }
        const bool b = m_openAnyway.front();
        m_openAnyway.pop_front();
        return b;
    }
    QList<RecoveryAnswer> AskRecovery(QWidget*, const QStringList& lines) override
    {
        m_recoveryLines.append(lines);
        if (m_recoveryAnswers.isEmpty())
            ADD_FAILURE() << "unexpected recovery question: " << lines.join(QLatin1Char('\n')).toStdString();
        return m_recoveryAnswers;
    }
    void ShowError(QWidget*, const QString& strText) override { m_errors.append(strText); }
    QString GetOpenFileName(QWidget*, const QString&) override { return m_openName; }
    QString GetSaveFileName(QWidget*, const QString& strProposed, const QString&) override
    {
        m_proposed.append(strProposed);
        return m_saveName;
    }
    int RunModal(QDialog& dlg) override
    {
        m_modalTitles.append(dlg.windowTitle());
        return m_modalResult;
    }

    std::deque<bool> m_yesNo;
    std::deque<SaveAnswer> m_saveAnswers;
    std::deque<ChangedFileAnswer> m_changedAnswers;
    std::deque<ChangedFileAnswer> m_damagedAnswers;
    std::deque<bool> m_openAnyway;
    QList<RecoveryAnswer> m_recoveryAnswers;
    QStringList m_changedQuestions;
    QStringList m_damagedQuestions;
    QStringList m_openAnywayQuestions;
    QStringList m_recoveryLines;
    QString m_openName;
    QString m_saveName;
    int m_modalResult = QDialog::Rejected;
    QStringList m_questions;
    std::vector<bool> m_warnings;
    QStringList m_saveQuestions;
    QStringList m_errors;
    QStringList m_proposed;
    QStringList m_modalTitles;
};

// Attached last, it sees every broadcast after the windows have.
class RecordingView : public DocumentView {
public:
    struct Entry {
        DocumentView* pSender;
        HintType nType;
        std::int32_t nID;
    };
    void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) override
    {
        if (pHint)
            m_entries.push_back({pSender, pHint->m_type, pHint->m_id});
    }
    // The codes received, leaving out selections.
    std::vector<HintType> ChangeCodes() const
    {
        std::vector<HintType> codes;
        for (const Entry& e : m_entries)
            if (e.nType != HintType::Select)
                codes.push_back(e.nType);
        return codes;
    }
    std::vector<Entry> m_entries;
};

inline QString TestDataPath(const QString& strName)
{
    return QString::fromUtf8(TestPaths::Data()) + QStringLiteral("/ui/") + strName;
}

// Whether a text box shows its whole text without scrolling it: the text's width
// within the room the box's style leaves for it.
inline bool TextFitsBox(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect room =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
    // The box keeps two pixels clear on each side of the text.
    return box.fontMetrics().horizontalAdvance(box.text()) <= room.width() - 4;
}

// A command as its menu shows it: the text and, after a tab, the first of its keys.
inline QString MenuEntryText(const QAction& action)
{
    const QKeySequence key = action.shortcut();
    return key.isEmpty() ? action.text() : action.text() + QLatin1Char('\t') + key.toString(QKeySequence::PortableText);
}

// The letters of a menu's entries that Alt or the menu's own keys choose, two
// entries sharing one named.
inline QStringList MnemonicClashes(const QString& strMenu, const QList<QAction*>& actions)
{
    QStringList clashes;
    QMap<QChar, QString> owners;
    for (const QAction* pAction : actions) {
        if (pAction->isSeparator() || !pAction->isVisible())
            continue;
        const QString strText = pAction->text();
        for (qsizetype i = 0; i + 1 < strText.size(); ++i) {
            if (strText[i] != QLatin1Char('&'))
                continue;
            if (strText[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            const QChar letter = strText[i + 1].toLower();
            if (owners.contains(letter))
                clashes.append(strMenu + QStringLiteral(": ") + owners[letter] + QStringLiteral(" / ") + strText);
            owners.insert(letter, strText);
            break;
        }
    }
    return clashes;
}

inline QStringList MenuBarClashes(QMenuBar& bar)
{
    QStringList clashes = MnemonicClashes(QStringLiteral("menu bar"), bar.actions());
    for (QAction* pTitle : bar.actions()) {
        if (QMenu* pMenu = pTitle->menu()) {
            // The Window menu lists the windows when it opens.
            emit pMenu->aboutToShow();
            clashes += MnemonicClashes(pTitle->text(), pMenu->actions());
        }
    }
    return clashes;
}

// One of the main window's commands, as the tests name it.
using MainCommand = QAction* MainWindow::Commands::*;

// A main window with fake prompts (of type PromptsType, a FakePrompts) and its own
// settings file.
template <class PromptsType>
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 0, 0));
        Random::Reset();
        // Pane and column widths an earlier test dragged are not this test's.
        WindowSettings::Clear();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        m_recent = std::make_unique<RecentFileList>(*m_settings);
        m_main = std::make_unique<MainWindow>(m_prompts, *m_recent, m_template);
        PrepareMainWindow();
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void TearDown() override
    {
        m_main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindowSettings::Clear();
        Clock::Unpin();
    }
    // Runs after the main window is made and before it is shown.
    virtual void PrepareMainWindow() {}

    // Opens a scratch copy of the fixture plan (saves must never reach the fixture)
    // and attaches a recorder after its windows.
    QString CatalogCopy()
    {
        const QString strCopy = m_dir.filePath(QStringLiteral("catalog.pvo"));
        if (!QFile::exists(strCopy)) {
            EXPECT_TRUE(QFile::copy(TestDataPath(QStringLiteral("catalog.pvo")), strCopy));
        }
        QFile::setPermissions(strCopy, QFile::ReadOwner | QFile::WriteOwner);
        return strCopy;
    }
    PlanDocument& OpenCatalog()
    {
        PlanDocument* pDoc = m_main->OpenDocumentFile(CatalogCopy());
        EXPECT_NE(pDoc, nullptr) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
        pDoc->AddView(&m_recorder);
        return *pDoc;
    }
    PantryWindow& Frame()
    {
        PantryWindow* pFrame = m_main->GetActivePantryFrame();
        EXPECT_NE(pFrame, nullptr);
        return *pFrame;
    }
    CatalogTree& Tree() { return *Frame().GetCatalogTree(); }
    const MainWindow::Commands& Commands() const { return m_main->GetCommands(); }
    QAction& Action(MainCommand command) { return *(m_main->GetCommands().*command); }
    // Selects the node of id as a click would.
    void Select(CatalogTree& tree, std::int32_t id)
    {
        const QModelIndex node = tree.FindNode(id);
        ASSERT_TRUE(node.isValid()) << id;
        tree.setCurrentIndex(node);
    }
    // The labels of the tree in display order, children indented by two blanks.
    static QStringList Labels(const CatalogTree& tree)
    {
        QStringList labels;
        const QAbstractItemModel* pModel = tree.model();
        for (int i = 0; i < pModel->rowCount(); ++i) {
            const QModelIndex top = pModel->index(i, 0);
            labels.append(top.data().toString());
            for (int j = 0; j < pModel->rowCount(top); ++j)
                labels.append(QStringLiteral("  ") + pModel->index(j, 0, top).data().toString());
        }
        return labels;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<RecentFileList> m_recent;
    Market m_template;
    PromptsType m_prompts;
    RecordingView m_recorder;
    std::unique_ptr<MainWindow> m_main;
};
using MainWindowTest = MainWindowFixture<FakePrompts>;
