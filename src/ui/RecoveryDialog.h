// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up dialog that offers the unsaved work of programs that ended without
// closing their plans. Each line names a plan and when its state was kept; Recover,
// Discard and Later act on the chosen lines (all of them at first), which then leave
// the list. Closing the dialog keeps whatever is left for the next start.

#include <QDialog>
#include <QList>

#include "ui/Prompts.h"

class QListWidget;
class QPushButton;

namespace provisio {

class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    RecoveryDialog(const QStringList& lines, QWidget* pParent = nullptr);

    // One answer per line; Later for lines not acted on.
    const QList<Prompts::RecoveryAnswer>& GetAnswers() const { return m_answers; }
    QListWidget* GetList() const { return m_list; }

private:
    void Answer(Prompts::RecoveryAnswer answer);
    void UpdateButtons();

    QList<Prompts::RecoveryAnswer> m_answers;
    QListWidget* m_list = nullptr;
    QPushButton* m_recover = nullptr;
    QPushButton* m_discard = nullptr;
    QPushButton* m_later = nullptr;
};

}  // namespace provisio
