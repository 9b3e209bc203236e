// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of one plan: the steps done, the steps taken back (ready to be
// made again), and the clean point, the place in the history whose state was last
// opened or saved. Only the newest kMaxSteps steps are kept.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "document/EditStep.h"

namespace provisio {

class EditHistory {
public:
    static constexpr std::size_t kMaxSteps = 1000;

    // A step just made: it becomes the one to undo, and the steps that were taken
    // back can no longer be made again.
    void Push(EditStep step);
    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    // The step Undo (Redo) would take back (make again); null when there is none.
    const EditStep* GetUndoStep() const;
    const EditStep* GetRedoStep() const;
    // Moves the position one step back (forward) and returns the step passed over.
    const EditStep& StepBack();
    const EditStep& StepForward();

    // Drops every step; the empty history is clean.
    void Clear();
    // The present state is the one on disk.
    void MarkClean();
    // True when the position is the clean point.
    bool IsClean() const { return m_cleanReachable && m_clean == m_done; }

    // The way from the clean state to the present one: each step with whether it
    // is to be made (true) or taken back (false), in the order that leads there.
    // False when the clean state is no longer in the history and the way is unknown.
    struct Move {
        const EditStep* pStep;
        bool bForward;
    };
    bool GetMovesSinceClean(std::vector<Move>& moves) const;

    std::size_t GetDoneCount() const { return m_done; }
    std::size_t GetStepCount() const { return m_steps.size(); }

private:
    std::deque<EditStep> m_steps;
    // Steps [0, m_done) are done, the rest taken back.
    std::size_t m_done = 0;
    std::size_t m_clean = 0;
    // False once the clean state dropped out of the history (trimmed, or on a
    // branch of taken-back steps that a new step replaced).
    bool m_cleanReachable = true;
};

}  // namespace provisio
