// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EditHistory.h"

namespace provisio {

void EditHistory::Push(EditStep step)
{
    // When m_clean is greater than m_done, the clean point lies among the taken-back steps that
    // are about to be erased.
    if (m_clean > m_done)
        m_cleanReachable = false;
    // Every taken-back step is discarded, so the new step ends the history.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    m_steps.push_back(std::move(step));
    ++m_done;
    if (m_steps.size() > kMaxSteps) {
        m_steps.pop_front();
        --m_done;
        // Trimming shifts every index down by one. A clean point at 0 stood before the dropped
        // step and is now lost.
        if (m_clean == 0)
            m_cleanReachable = false;
        else
            --m_clean;
    }
}

const EditStep* EditHistory::GetUndoStep() const
{
    return CanUndo() ? &m_steps[m_done - 1] : nullptr;
}

const EditStep* EditHistory::GetRedoStep() const
{
    return CanRedo() ? &m_steps[m_done] : nullptr;
}

const EditStep& EditHistory::StepBack()
{
    // No check is made here; the caller must have made sure CanUndo is true.
    return m_steps[--m_done];
}

const EditStep& EditHistory::StepForward()
{
    // The caller must have made sure CanRedo is true.
    return m_steps[m_done++];
}

void EditHistory::Clear()
{
    m_steps.clear();
    m_done = 0;
    m_clean = 0;
    m_cleanReachable = true;
}

bool EditHistory::GetMovesSinceClean(std::vector<Move>& moves) const
{
    moves.clear();
    if (!m_cleanReachable)
        return false;
    // Steps taken back since the save are undone again, newest first; steps made
    // since are made again, oldest first.
    for (std::size_t i = m_clean; i > m_done; --i)
        moves.push_back({&m_steps[i - 1], false});
    for (std::size_t i = m_clean; i < m_done; ++i)
        moves.push_back({&m_steps[i], true});
    return true;
}

void EditHistory::MarkClean()
{
    m_clean = m_done;
    m_cleanReachable = true;
}

}  // namespace provisio
