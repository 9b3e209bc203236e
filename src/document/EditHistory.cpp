// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EditHistory.h"

void EditHistory::Push(EditStep step) {
    if (m_nClean > m_nDone) m_bCleanReachable = false;
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nDone), m_steps.end());
    m_steps.push_back(std::move(step));
    ++m_nDone;
    if (m_steps.size() > kMaxSteps) {
        m_steps.pop_front();
        --m_nDone;
        if (m_nClean == 0)
            m_bCleanReachable = false;
        else
            --m_nClean;
    }
}

const EditStep* EditHistory::GetUndoStep() const { return CanUndo() ? &m_steps[m_nDone - 1] : nullptr; }

const EditStep* EditHistory::GetRedoStep() const { return CanRedo() ? &m_steps[m_nDone] : nullptr; }

const EditStep& EditHistory::StepBack() { return m_steps[--m_nDone]; }

const EditStep& EditHistory::StepForward() { return m_steps[m_nDone++]; }

void EditHistory::Clear() {
    m_steps.clear();
    m_nDone = 0;
    m_nClean = 0;
    m_bCleanReachable = true;
}

void EditHistory::MarkClean() {
    m_nClean = m_nDone;
    m_bCleanReachable = true;
}
