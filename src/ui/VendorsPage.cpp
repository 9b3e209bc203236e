// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VendorsPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/PlanDocument.h"
#include "document/SetupEdit.h"
#include "model/Aisle.h"
#include "model/Foodstuff.h"
#include "model/Market.h"
#include "ui/SetupDialog.h"

namespace {
// The row's text before the edit under way: the old name of a rename.
constexpr int kShownNameRole = Qt::UserRole;
constexpr int kListWidth = 170;
}

VendorsPage::VendorsPage(PlanDocument& doc, QWidget* pParent)
    : QWidget(pParent)
    , m_doc(doc)
{
    for (const std::string& strName : m_doc.GetMarket().GetVendorNames())
        m_names.insert(strName);

    auto* pBox = new QGroupBox(QStringLiteral("Vendor Summary"), this);
    m_pList = new QListWidget(pBox);
    m_pList->setObjectName(QStringLiteral("vendorList"));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In place, as a file manager renames: click a selected row, or F2.
    m_pList->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_pList->setMinimumWidth(kListWidth);
    for (const std::string& strName : m_names) {
        auto* pItem = new QListWidgetItem(QString::fromStdString(strName), m_pList);
        pItem->setData(kShownNameRole, pItem->text());
        pItem->setFlags(pItem->flags() | Qt::ItemIsEditable);
    }
    m_pList->viewport()->installEventFilter(this);

    m_pDelete = new QPushButton(QStringLiteral("Delete"), pBox);
    m_pEdit = new QPushButton(QStringLiteral("Edit"), pBox);
    m_pDelete->setEnabled(false);
    m_pEdit->setEnabled(false);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(m_pDelete);
    pButtons->addWidget(m_pEdit);
    pButtons->addStretch(1);
    auto* pBoxLayout = new QHBoxLayout(pBox);
    pBoxLayout->addWidget(m_pList, 1);
    pBoxLayout->addLayout(pButtons);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pBox);

    connect(m_pDelete, &QPushButton::clicked, this, &VendorsPage::OnDelete);
    connect(m_pEdit, &QPushButton::clicked, this, &VendorsPage::OnEdit);
    connect(m_pList, &QListWidget::itemChanged, this, &VendorsPage::OnLabelEdited);
}

QListWidgetItem* VendorsPage::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void VendorsPage::OnListClicked()
{
    const bool bSelected = SelectedRow() != nullptr;
    m_pDelete->setEnabled(bSelected);
    m_pEdit->setEnabled(bSelected);
}

void VendorsPage::OnEdit()
{
    QListWidgetItem* pItem = SelectedRow();
    if (!pItem)
        return;
    m_pList->setFocus(Qt::OtherFocusReason);
    m_pList->setCurrentItem(pItem);
    m_pList->editItem(pItem);
}

void VendorsPage::OnDelete()
{
    QListWidgetItem* pItem = SelectedRow();
    if (!pItem)
        return;
    const std::string strName = pItem->text().toStdString();
    m_changes.emplace_back(strName, std::string());
    m_names.erase(strName);
    delete pItem;
    // No row takes the deleted one's place in the selection.
    m_pList->clearSelection();
    m_pList->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

void VendorsPage::OnLabelEdited(QListWidgetItem* pItem)
{
    // Only a finished in-place edit changes a row's text; a cancelled one never
    // gets here. The names set stays as it was.
    const QString strOld = pItem->data(kShownNameRole).toString();
    const QString strNew = pItem->text();
    m_changes.emplace_back(strOld.toStdString(), strNew.toStdString());
    const QSignalBlocker block(m_pList);
    pItem->setData(kShownNameRole, strNew);
}

void VendorsPage::ApplyPage(bool bKeep)
{
    if (bKeep) {
        SetupEdit(m_doc).RenameVendors(m_changes);
        m_changes.clear();
    }
    hide();
}

bool VendorsPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (SetupDialog::IsListClick(m_pList, pWatched, pEvent))
        OnListClicked();
    return QWidget::eventFilter(pWatched, pEvent);
}

void VendorsPage::keyPressEvent(QKeyEvent* pEvent)
{
    if (!SetupDialog::SwallowPageKey(pEvent))
        QWidget::keyPressEvent(pEvent);
}
