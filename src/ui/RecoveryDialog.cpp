// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecoveryDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace provisio {

RecoveryDialog::RecoveryDialog(const QStringList& lines, QWidget* pParent)
    : QDialog(pParent)
    , m_answers(lines.size(), Prompts::RecoveryAnswer::Later)
{
    setObjectName(QStringLiteral("recoveryDialog"));
    setWindowTitle(tr("Recover Unsaved Changes"));
    auto* pText = new QLabel(tr("Provisio ended before these plans were saved. Their unsaved changes were kept.\n"
                                "Recover them, discard them, or decide later:"),
                             this);
    pText->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("recoveryList"));
    m_list->setAccessibleName(tr("Unsaved plans"));
    m_list->setToolTip(tr("The plans with unsaved changes: choose those the buttons below act on"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < lines.size(); ++i) {
        auto* pItem = new QListWidgetItem(lines[i], m_list);
        // The item keeps its original index because deleting items shifts the rows; Answer writes
        // into m_answers at this index.
        pItem->setData(Qt::UserRole, i);
        // All lines start selected, so a single click on Recover answers every line.
        pItem->setSelected(true);
    }
    m_list->setMinimumWidth(520);

    auto* pButtons = new QDialogButtonBox(this);
    m_recover = pButtons->addButton(tr("&Recover"), QDialogButtonBox::AcceptRole);
    m_recover->setObjectName(QStringLiteral("recoverButton"));
    m_discard = pButtons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    m_discard->setObjectName(QStringLiteral("discardButton"));
    //: Keeps the unsaved changes, to be asked about at the next start.
    m_later = pButtons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    m_later->setObjectName(QStringLiteral("laterButton"));
    m_recover->setDefault(true);
    // The buttons act on the chosen lines only; the box closes once none is left.
    connect(m_recover, &QPushButton::clicked, this, [this] { Answer(Prompts::RecoveryAnswer::Recover); });
    connect(m_discard, &QPushButton::clicked, this, [this] { Answer(Prompts::RecoveryAnswer::Discard); });
    connect(m_later, &QPushButton::clicked, this, [this] { Answer(Prompts::RecoveryAnswer::Later); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &RecoveryDialog::UpdateButtons);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pText);
    pLayout->addWidget(m_list, 1);
    pLayout->addWidget(pButtons);
    UpdateButtons();
}

// For example, with three lines, selecting the second and pressing Discard sets m_answers[1] to
// Discard and leaves lines one and three, with line one then selected.
void RecoveryDialog::Answer(Prompts::RecoveryAnswer answer)
{
    for (QListWidgetItem* pItem : m_list->selectedItems()) {
        m_answers[pItem->data(Qt::UserRole).toInt()] = answer;
        // The loop walks the list that selectedItems returned before any deletion, so removing
        // items does not disturb it.
        delete pItem;
    }
    if (m_list->count() == 0) {
        accept();
        return;
    }
    // Selecting the first remaining line keeps the buttons enabled after the chosen lines are
    // gone.
    m_list->item(0)->setSelected(true);
}

void RecoveryDialog::UpdateButtons()
{
    // The buttons act only on the selection, so they are disabled while no line is chosen.
    const bool bChosen = !m_list->selectedItems().isEmpty();
    for (QPushButton* pButton : {m_recover, m_discard, m_later})
        pButton->setEnabled(bChosen);
}

}  // namespace provisio
