// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Setup dialog tests share: a dialog on a real document, opened as a
// person would see it, with its prompts answered by the test and the Goals page
// choice kept out of the person's settings.

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/RecentFileList.h"
#include "document/DocumentView.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "model/Aisle.h"
#include "model/Clock.h"
#include "model/Foodstuff.h"
#include "model/Random.h"
#include "ui/MainWindow.h"
#include "ui/Prompts.h"
#include "ui/SetupDialog.h"

using namespace provisio;

// Prompts that record what the dialog says; every question is answered No, every
// modal dialog is run by the script (or cancelled without one).
class SetupPrompts : public Prompts {
public:
    bool AskYesNo(QWidget*, const QString& strText, bool) override
    {
        m_questions.append(strText);
        return false;
    }
    SaveAnswer AskSaveChanges(QWidget*, const QString& strTitle) override
    {
        m_questions.append(strTitle);
        return SaveAnswer::Discard;
    }
    ChangedFileAnswer AskOverwriteChangedFile(QWidget*, const QString& strFile) override
    {
        m_questions.append(strFile);
        return ChangedFileAnswer::Cancel;
    }
    ChangedFileAnswer AskReplaceDamagedFile(QWidget*, const QString& strFile, const QString&) override
    {
        m_questions.append(strFile);
        return ChangedFileAnswer::Cancel;
    }
    bool AskOpenAnyway(QWidget*, const QString& strFile) override
    {
        m_questions.append(strFile);
        return false;
    }
    QList<RecoveryAnswer> AskRecovery(QWidget*, const QStringList& lines) override
    {
        m_questions.append(lines);
        return {};
    }
    void ShowError(QWidget*, const QString& strText) override { m_errors.append(strText); }
    QString GetOpenFileName(QWidget*, const QString&) override { return QString(); }
    QString GetSaveFileName(QWidget*, const QString&, const QString&) override { return QString(); }
    int RunModal(QDialog& dlg) override
    {
        m_modalTitles.append(dlg.windowTitle());
        dlg.show();
        return m_script ? m_script(dlg) : QDialog::Rejected;
    }

    std::function<int(QDialog&)> m_script;
    QStringList m_questions;
    QStringList m_errors;
    QStringList m_modalTitles;
};

// Records the hints a document broadcasts.
class SetupHintRecorder : public DocumentView {
public:
    void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) override
    {
        if (pHint)
            m_hints.push_back({pSender, pHint->m_type});
    }
    std::vector<std::pair<DocumentView*, HintType>> m_hints;
};

// The moment every Setup test runs at.
inline Date SetupNow()
{
    return Date::FromYmd(2026, 12, 16, 10, 0, 0);
}

// Forgets the Goals page choice.
inline void ForgetWhichGoal()
{
    QSettings settings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
    settings.remove(QLatin1String(SetupDialog::kSettingsKey));
}

inline QString StoredWhichGoal(bool* pbPresent = nullptr)
{
    QSettings settings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
    if (pbPresent)
        *pbPresent = settings.contains(QLatin1String(SetupDialog::kSettingsKey));
    return settings.value(QLatin1String(SetupDialog::kSettingsKey)).toString();
}

// Adds a foodstuff to an aisle of the document's catalog (the top level for 0),
// with an empty pantry item, as a new plan has.
inline Foodstuff* AddFoodstuff(PlanDocument& doc, std::int32_t nAisle, std::int32_t nID, const std::string& strVendor,
                               std::int32_t nPriority = Foodstuff::PRIORITY_SURVIVAL)
{
    Market& market = doc.GetMarket();
    Aisle* pAisle = market.FindAisle(nAisle);
    if (!pAisle) {
        market.AddAisle(std::make_unique<Aisle>(nAisle, "Aisle " + std::to_string(nAisle)));
        pAisle = market.FindAisle(nAisle);
    }
    auto pFood = std::make_unique<Foodstuff>(nID);
    pFood->m_name = "Food " + std::to_string(nID);
    pFood->m_vendor = strVendor;
    pFood->m_priority = nPriority;
    Foodstuff* pResult = pFood.get();
    market.AddFoodstuff(std::move(pFood), pAisle);
    doc.GetPantry().GetOrCreate(nID);
    return pResult;
}

// Moves the keyboard focus out of a box as the Tab key would.
inline void Leave(QWidget* pBox, QWidget* pNext)
{
    pBox->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() == pBox) {
        pNext->setFocus(Qt::TabFocusReason);
        return;
    }
    // No window of the test run holds the focus: deliver the leaving directly.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pBox, &out);
}

// Replaces the text of a box as typed keys would.
inline void Retype(QLineEdit* pBox, const QString& strText)
{
    pBox->selectAll();
    QTest::keyClick(pBox, Qt::Key_Delete);
    QTest::keyClicks(pBox, strText);
}

// Chooses an entry of a drop-down list with the arrow keys, as the person would;
// an entry already shown is left and chosen again.
inline void Choose(QComboBox* pList, int nIndex)
{
    if (pList->currentIndex() == nIndex)
        QTest::keyClick(pList, nIndex > 0 ? Qt::Key_Up : Qt::Key_Down);
    for (int nKeys = 0; nKeys < 20 && pList->currentIndex() != nIndex; ++nKeys)
        QTest::keyClick(pList, pList->currentIndex() < nIndex ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(pList->currentIndex(), nIndex);
}

inline void ClickAt(QAbstractItemView* pView, const QPoint& pos)
{
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(SetupNow());
        Random::Reset();
        ForgetWhichGoal();
    }
    void TearDown() override
    {
        m_dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ForgetWhichGoal();
        Clock::Unpin();
    }

    // Opens Setup on m_doc; bShift as if Shift were held at that moment.
    SetupDialog& Open(bool bShift = false)
    {
        m_dialog.reset();
        m_dialog = std::make_unique<SetupDialog>(m_doc, nullptr, &m_prompts, [bShift] {
            return bShift ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers(Qt::NoModifier);
        });
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->activateWindow();
        QApplication::processEvents();
        return *m_dialog;
    }
    // Clicks an entry of the page list.
    void ClickEntry(int nEntry)
    {
        QListWidget* pList = m_dialog->GetPageList();
        ClickAt(pList, pList->visualItemRect(pList->item(nEntry)).center());
    }

    PlanDocument m_doc;
    SetupPrompts m_prompts;
    std::unique_ptr<SetupDialog> m_dialog;
};
