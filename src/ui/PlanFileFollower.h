// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Follows the file of every open plan and brings the plan in line when another
// program changes it (provisio-cli buy, a second machine through a synced folder):
// a plan without unsaved changes is read again in place, and the status bar says
// so; a plan with unsaved changes gets the bar of its pantry windows, which offers
// to read the file again keeping the changes, to read it again dropping them (after
// a question), or to go on as before (Save then asks before overwriting).
//
// The file is watched (PlanFileWatcher), and every plan is also compared with its
// file whenever the main window becomes active, which catches what a watcher misses.

#include <QObject>
#include <map>
#include <memory>

#include "document/FileStamp.h"

namespace provisio {

class MainWindow;
class PantryWindow;
class PlanDocument;
class PlanFileWatcher;
class Prompts;

class PlanFileFollower : public QObject {
    Q_OBJECT
public:
    PlanFileFollower(MainWindow& mainWindow, Prompts& prompts);
    ~PlanFileFollower() override;

    // A plan was opened, created or recovered: its file is followed from now on.
    void Follow(PlanDocument& doc);
    // The plan is closing.
    void Forget(const PlanDocument& doc);
    // The plan was saved, perhaps under another name: the file on disk is its own
    // again, and a bar that was up goes.
    void OnSaved(PlanDocument& doc);
    // A new pantry window: its bar acts on its plan.
    void ConnectBar(PantryWindow& frame);

    // Compares every plan (one plan) with its file and acts on a change. Does
    // nothing while a dialog is up; the next activation of the window comes back to it.
    void CheckAll();
    void Check(PlanDocument& doc);

    // What the bar's buttons do.
    void ReloadKeepingChanges(PlanDocument& doc);
    void Reload(PlanDocument& doc);
    void Ignore(PlanDocument& doc);

private:
    struct Followed;
    Followed* Find(const PlanDocument& doc);
    void ReadAgain(PlanDocument& doc, bool bKeepChanges);
    void ShowBars(const PlanDocument& doc, bool bShow);

    MainWindow& m_mainWindow;
    Prompts& m_prompts;
    std::map<const PlanDocument*, std::unique_ptr<Followed>> m_followed;
    bool m_checking = false;
};

}  // namespace provisio
