// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecoveryDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RecoveryDialog::RecoveryDialog(const QStringList& lines, QWidget* pParent)
    : QDialog(pParent)
    , m_answers(lines.size(), Prompts::RecoveryAnswer::Later)
{
    setObjectName(QStringLiteral("recoveryDialog"));
    setWindowTitle(QStringLiteral("Recover Unsaved Changes"));
    auto* pText = new QLabel(QStringLiteral("Provisio ended before these plans were saved. Their unsaved changes were kept.\n"
                                            "Recover them, discard them, or decide later:"),
                             this);
    pText->setWordWrap(true);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("recoveryList"));
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < lines.size(); ++i) {
        auto* pItem = new QListWidgetItem(lines[i], m_pList);
        pItem->setData(Qt::UserRole, i);
        pItem->setSelected(true);
    }
    m_pList->setMinimumWidth(520);

    auto* pButtons = new QDialogButtonBox(this);
    m_pRecover = pButtons->addButton(QStringLiteral("&Recover"), QDialogButtonBox::AcceptRole);
    m_pRecover->setObjectName(QStringLiteral("recoverButton"));
    m_pDiscard = pButtons->addButton(QStringLiteral("&Discard"), QDialogButtonBox::DestructiveRole);
    m_pDiscard->setObjectName(QStringLiteral("discardButton"));
    m_pLater = pButtons->addButton(QStringLiteral("&Later"), QDialogButtonBox::RejectRole);
    m_pLater->setObjectName(QStringLiteral("laterButton"));
    m_pRecover->setDefault(true);
    // The buttons act on the chosen lines only; the box closes once none is left.
    connect(m_pRecover, &QPushButton::clicked, this, [this] { Answer(Prompts::RecoveryAnswer::Recover); });
    connect(m_pDiscard, &QPushButton::clicked, this, [this] { Answer(Prompts::RecoveryAnswer::Discard); });
    connect(m_pLater, &QPushButton::clicked, this, [this] { Answer(Prompts::RecoveryAnswer::Later); });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &RecoveryDialog::UpdateButtons);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pText);
    pLayout->addWidget(m_pList, 1);
    pLayout->addWidget(pButtons);
    UpdateButtons();
}

void RecoveryDialog::Answer(Prompts::RecoveryAnswer answer)
{
    for (QListWidgetItem* pItem : m_pList->selectedItems()) {
        m_answers[pItem->data(Qt::UserRole).toInt()] = answer;
        delete pItem;
    }
    if (m_pList->count() == 0) {
        accept();
        return;
    }
    m_pList->item(0)->setSelected(true);
}

void RecoveryDialog::UpdateButtons()
{
    const bool bChosen = !m_pList->selectedItems().isEmpty();
    for (QPushButton* pButton : {m_pRecover, m_pDiscard, m_pLater})
        pButton->setEnabled(bChosen);
}
