// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings a document's pantry windows forward when something is to be shown in them
// (a tree selection, a double-click on a report row). Implemented by the desktop layer.

class CPvoDoc;

class IPantryWindowActivator {
public:
    virtual ~IPantryWindowActivator() = default;

    // Activates every window of doc that holds a detail form, in the order their views
    // were attached to doc (CPvoDoc::GetViews gives that order).
    virtual void ActivatePantryWindows(CPvoDoc& doc) = 0;
};
