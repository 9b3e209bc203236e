// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document asks of the windows around it. The desktop layer implements
// these hooks and hands them to the document; without them (the command-line tool,
// core tests) the document still works and the window commands do nothing.

#include <string>

#include "document/ReportWindowKind.h"

namespace provisio {

class PlanDocument;

// Brings a document's pantry windows forward when something is to be shown in them
// (a tree selection, a double-click on a report row).
class PantryWindowActivator {
public:
    virtual ~PantryWindowActivator() = default;

    // Activates every window of doc that holds a detail form, in the order their views
    // were attached to doc (PlanDocument::GetViews gives that order).
    virtual void ActivatePantryWindows(PlanDocument& doc) = 0;
};

// An open report window as its document sees it. The document holds it without
// owning it and only retitles or closes it.
class ReportWindow {
public:
    virtual ~ReportWindow() = default;

    // Sets the window's caption (after a save: "home.pvo: Summary").
    virtual void SetTitle(const std::string& strTitle) = 0;

    // Destroys the window. The window must call PlanDocument::OnReportWindowClosed on its
    // way out, as it must however else it is closed.
    virtual void Close() = 0;
};

// Opens report windows for a document, so the View report commands can live in the
// document while the windows stay in the desktop layer.
class ReportWindowFactory {
public:
    virtual ~ReportWindowFactory() = default;

    // Creates, shows and returns a report window of this kind attached to doc with the
    // given caption, or null when none could be made. The window stays owned by the
    // desktop layer.
    virtual ReportWindow* OpenReportWindow(PlanDocument& doc, ReportWindowKind kind, const std::string& strTitle) = 0;
};

// Runs the Setup dialog (family, goals, vendors) for a document; tests use fakes.
class SetupRunner {
public:
    virtual ~SetupRunner() = default;

    // Runs the dialog modally; true when the user confirmed it with OK. A cancelled
    // dialog must leave the plan as it found it.
    virtual bool RunSetup(PlanDocument& doc) = 0;
};

}  // namespace provisio
