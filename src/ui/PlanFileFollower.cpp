// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlanFileFollower.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <string>
#include <vector>

#include "desktop/AppTranslations.h"
#include "document/PlanDocument.h"
#include "ui/MainWindow.h"
#include "ui/OutsideChangeBar.h"
#include "ui/PantryWindow.h"
#include "ui/PlanFileWatcher.h"
#include "ui/Prompts.h"

namespace provisio {

// Per-plan state: the watcher of the plan's file, and the stamp of the file version the person
// chose to ignore. An unknown (default) stamp means no version is ignored.
struct PlanFileFollower::Followed {
    PlanFileWatcher watcher;
    // The file as it was when the person chose Ignore: that change is not told again.
    FileStamp ignored;
};

// Parented to the main window, so Qt deletes it with that window. The window and the prompts are
// held by reference and must outlive this object.
PlanFileFollower::PlanFileFollower(MainWindow& mainWindow, Prompts& prompts)
    : QObject(&mainWindow)
    , m_mainWindow(mainWindow)
    , m_prompts(prompts)
{
}

// Defined here, where Followed is complete, so that the unique_ptrs in m_followed can be
// destroyed.
PlanFileFollower::~PlanFileFollower() = default;

// Null for a plan that Follow never saw or that Forget has dropped.
PlanFileFollower::Followed* PlanFileFollower::Find(const PlanDocument& doc)
{
    const auto it = m_followed.find(&doc);
    return it == m_followed.end() ? nullptr : it->second.get();
}

// A plan already followed keeps its watcher and ignored stamp, so a second call does nothing. The
// lambda holds a raw pointer to the plan, so Forget must run before the plan is destroyed. Erasing
// the entry destroys the watcher and with it the connection.
void PlanFileFollower::Follow(PlanDocument& doc)
{
    if (Find(doc))
        return;
    auto pFollowed = std::make_unique<Followed>();
    pFollowed->watcher.SetPath(QString::fromStdString(doc.GetPathName()));
    connect(&pFollowed->watcher, &PlanFileWatcher::MayHaveChanged, this, [this, pDoc = &doc] { Check(*pDoc); });
    m_followed[&doc] = std::move(pFollowed);
}

// Erasing destroys the watcher, which cuts its signal to Check. A plan that was never followed is
// a no-op.
void PlanFileFollower::Forget(const PlanDocument& doc)
{
    m_followed.erase(&doc);
}

void PlanFileFollower::OnSaved(PlanDocument& doc)
{
    Followed* pFollowed = Find(doc);
    if (!pFollowed)
        return;
    // Moves the watch to the new name after a Save As; SetPath does nothing when the name is
    // unchanged.
    pFollowed->watcher.SetPath(QString::fromStdString(doc.GetPathName()));
    // The file now holds what the plan holds, so an older ignored version no longer applies.
    pFollowed->ignored = FileStamp();
    ShowBars(doc, false);
}

// A frame without a plan or without a bar is left unconnected. The lambdas keep the plan pointer;
// Qt drops the connections when the bar or this object is destroyed.
void PlanFileFollower::ConnectBar(PantryWindow& frame)
{
    PlanDocument* pDoc = frame.GetDocument();
    OutsideChangeBar* pBar = frame.GetOutsideChangeBar();
    if (!pDoc || !pBar)
        return;
    connect(pBar, &OutsideChangeBar::ReloadKeepingChangesClicked, this, [this, pDoc] { ReloadKeepingChanges(*pDoc); });
    connect(pBar, &OutsideChangeBar::ReloadClicked, this, [this, pDoc] { Reload(*pDoc); });
    connect(pBar, &OutsideChangeBar::IgnoreClicked, this, [this, pDoc] { Ignore(*pDoc); });
    // A second window on a plan whose bar is up shows it too.
    for (PantryWindow* pOther : m_mainWindow.GetPantryFrames(*pDoc))
        if (pOther != &frame && pOther->GetOutsideChangeBar()->isVisibleTo(pOther))
            pBar->show();
}

void PlanFileFollower::CheckAll()
{
    // The pointers are gathered first, so the loop does not walk the main window's own container
    // while Check shows questions and reloads plans.
    std::vector<PlanDocument*> docs;
    for (const auto& pDoc : m_mainWindow.GetDocuments())
        docs.push_back(pDoc.get());
    for (PlanDocument* pDoc : docs)
        Check(*pDoc);
}

void PlanFileFollower::Check(PlanDocument& doc)
{
    // Never in the middle of another question, a save or a reload.
    if (m_checking || QApplication::activeModalWidget())
        return;
    // An untitled plan has no file to compare. Whether the bytes differ is for
    // HasFileChangedOnDisk to decide.
    Followed* pFollowed = Find(doc);
    if (!pFollowed || doc.GetPathName().empty() || !doc.HasFileChangedOnDisk())
        return;
    // Still the version the user chose to ignore: a stat says so without reading the file again.
    if (pFollowed->ignored.IsKnown() && pFollowed->ignored.StillMatches(doc.GetPathName()))
        return;
    // Held true until return, through every exit, so a watcher signal or window activation
    // arriving while a bar is shown or a reload runs is dropped.
    QScopedValueRollback<bool> checking(m_checking, true);
    // A value still in a box is an unsaved change like any other.
    doc.CommitPendingEdits();
    // With unsaved changes the person chooses through the bar; otherwise the plan is read again
    // without a question.
    if (doc.IsModified())
        ShowBars(doc, true);
    else
        ReadAgain(doc, false);
}

void PlanFileFollower::ReloadKeepingChanges(PlanDocument& doc)
{
    // When the pending edit cannot be committed, nothing is read.
    if (!doc.CommitPendingEdits())
        return;
    ReadAgain(doc, true);
}

void PlanFileFollower::Reload(PlanDocument& doc)
{
    // An unmodified plan is read again without asking. No leaves the plan, its bar and its ignored
    // stamp as they were.
    if (doc.IsModified() &&
        !m_prompts.AskYesNo(&m_mainWindow,
                            tr("Discard the changes made to %1 since it was last saved, and read it as it is now?")
                                .arg(QString::fromStdString(doc.GetTitle())),
                            true))
        return;
    ReadAgain(doc, false);
}

void PlanFileFollower::Ignore(PlanDocument& doc)
{
    if (Followed* pFollowed = Find(doc))
        pFollowed->ignored = FileStamp::OfFile(doc.GetPathName());
    ShowBars(doc, false);
}

void PlanFileFollower::ReadAgain(PlanDocument& doc, bool bKeepChanges)
{
    // Blocks Check while the reload, its messages and its error boxes run.
    QScopedValueRollback<bool> checking(m_checking, true);
    std::vector<std::string> skipped;
    std::string strError;
    const QString strFile = QDir::toNativeSeparators(QString::fromStdString(doc.GetPathName()));
    // On failure only the error is shown: the bars and the ignored stamp stay as they were.
    if (!doc.OnReloadDocument(bKeepChanges, &skipped, &strError)) {
        m_prompts.ShowError(&m_mainWindow,
                            tr("%1 cannot be read again: %2").arg(strFile, QString::fromStdString(strError)));
        return;
    }
    // The plan now matches its file, so nothing is ignored any more.
    if (Followed* pFollowed = Find(doc))
        pFollowed->ignored = FileStamp();
    ShowBars(doc, false);
    m_mainWindow.statusBar()->showMessage(
        bKeepChanges ? tr("%1 was changed outside Provisio; it was read again and your changes were made again on it.")
                           .arg(strFile)
                     : tr("%1 was changed outside Provisio and was read again.").arg(strFile));
    m_mainWindow.WarnIfDamaged(doc);
    // skipped lists the changes that could not be replayed on the new file; each is core text,
    // translated for the list.
    if (!skipped.empty()) {
        QStringList lines;
        for (const std::string& strStep : skipped)
            lines.append(QStringLiteral("  ") + AppTranslations::CoreText(strStep));
        m_prompts.ShowError(&m_mainWindow, tr("These changes could not be made again, because what they changed is no "
                                              "longer in %1:\n%2")
                                               .arg(strFile, lines.join(QLatin1Char('\n'))));
    }
    // A reload can change what the commands may do, so their states are refreshed last.
    m_mainWindow.UpdateCommandStates();
}

void PlanFileFollower::ShowBars(const PlanDocument& doc, bool bShow)
{
    // Every pantry window showing the plan gets the same state.
    for (PantryWindow* pFrame : m_mainWindow.GetPantryFrames(doc))
        pFrame->GetOutsideChangeBar()->setVisible(bShow);
}

}  // namespace provisio
