// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace provisio {

// Anything that shows a document and must follow its changes: the catalog trees,
// the detail forms and the report views implement it and attach to the document.

class Aisle;
class Foodstuff;
class UpdateHint;

class DocumentView {
public:
    virtual ~DocumentView() = default;

    // Called by PlanDocument::UpdateAllViews for every attached view except the sender,
    // after the document has applied the hint's side effect. pHint is null for a
    // plain "refresh everything" (a view's first update). A view may broadcast a
    // further hint from here; that broadcast completes before this call returns.
    virtual void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) = 0;
    // The aisle or foodstuff (either may be null) is about to be destroyed: a view
    // holding on to it must stop. Most views hold only identifiers and ignore it.
    virtual void LetGo(const Aisle* /*pAisle*/, const Foodstuff* /*pFoodstuff*/) {}

    // A value typed into a box of the view and not yet written to the plan (the box
    // still has the focus) is written now, as leaving the box would write it. False
    // when the value is refused: the command that asked must not go on.
    virtual bool CommitPendingEdits() { return true; }
    // Edit > Undo while a box of the view holds a value not yet written to the plan:
    // the box shows the plan's value again and nothing else changes. True when there
    // was such a value (the Undo ends there).
    virtual bool RevertPendingEdit() { return false; }
};

}  // namespace provisio
