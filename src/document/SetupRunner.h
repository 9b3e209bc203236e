// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the Setup dialog (family, goals, vendors) for a document. Implemented by the
// desktop layer; tests use fakes.

class CPvoDoc;

class ISetupRunner {
public:
    virtual ~ISetupRunner() = default;

    // Runs the dialog modally; true when the user confirmed it with OK. A cancelled
    // dialog must leave the plan as it found it.
    virtual bool RunSetup(CPvoDoc& doc) = 0;
};
