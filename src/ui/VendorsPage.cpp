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

namespace provisio {

namespace {
// The row's text before the edit under way: the old name of a rename.
constexpr int kShownNameRole = Qt::UserRole;
// The list's minimum width in pixels.
constexpr int kListWidth = 170;
}  // namespace

VendorsPage::VendorsPage(PlanDocument& doc, QWidget* pParent)
    : QWidget(pParent)
    , m_doc(doc)
{
    // The set holds each vendor name once, however many foodstuffs share it, and in sorted order.
    for (const std::string& strName : m_doc.GetMarket().GetVendorNames())
        m_names.insert(strName);

    auto* pBox = new QGroupBox(tr("Vendor Summary"), this);
    m_list = new QListWidget(pBox);
    m_list->setObjectName(QStringLiteral("vendorList"));
    m_list->setAccessibleName(tr("Vendors"));
    m_list->setToolTip(tr("The stores the catalog names; click a chosen name or press F2 to rename it"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In place, as a file manager renames: click a selected row, or F2.
    m_list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_list->setMinimumWidth(kListWidth);
    // Each row stores its own text under kShownNameRole, so that the first rename of a row knows
    // the name it started from.
    for (const std::string& strName : m_names) {
        auto* pItem = new QListWidgetItem(QString::fromStdString(strName), m_list);
        pItem->setData(kShownNameRole, pItem->text());
        // Without the editable flag the edit triggers above and editItem in OnEdit would not open
        // an editor.
        pItem->setFlags(pItem->flags() | Qt::ItemIsEditable);
    }
    // Both filters are needed. IsListClick looks for mouse releases on the viewport, while
    // IsListChoiceKey looks for Space pressed on the list itself.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);

    //: Deletes the chosen vendor's name from every foodstuff.
    m_delete = new QPushButton(tr("Delete"), pBox);
    //: Renames the chosen vendor.
    m_editButton = new QPushButton(tr("Edit"), pBox);
    // Both buttons stay disabled until a click or Space leaves a row selected.
    m_delete->setEnabled(false);
    m_editButton->setEnabled(false);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(m_delete);
    pButtons->addWidget(m_editButton);
    pButtons->addStretch(1);
    auto* pBoxLayout = new QHBoxLayout(pBox);
    pBoxLayout->addWidget(m_list, 1);
    pBoxLayout->addLayout(pButtons);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pBox);

    connect(m_delete, &QPushButton::clicked, this, &VendorsPage::OnDelete);
    connect(m_editButton, &QPushButton::clicked, this, &VendorsPage::OnEdit);
    // itemChanged also fires when an item's data is set, which is why OnLabelEdited blocks the
    // list's signals while it updates the role.
    connect(m_list, &QListWidget::itemChanged, this, &VendorsPage::OnLabelEdited);
}

QListWidgetItem* VendorsPage::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // The list allows single selection only, so this is the one selected row or null.
    return selected.isEmpty() ? nullptr : selected.first();
}

void VendorsPage::OnListClicked()
{
    const bool bSelected = SelectedRow() != nullptr;
    m_delete->setEnabled(bSelected);
    m_editButton->setEnabled(bSelected);
}

void VendorsPage::OnEdit()
{
    QListWidgetItem* pItem = SelectedRow();
    if (!pItem)
        return;
    // The list takes the focus and the row becomes current before editing starts, so the editor
    // opens on that row with the keyboard in it.
    m_list->setFocus(Qt::OtherFocusReason);
    m_list->setCurrentItem(pItem);
    m_list->editItem(pItem);
}

void VendorsPage::OnDelete()
{
    QListWidgetItem* pItem = SelectedRow();
    if (!pItem)
        return;
    const std::string strName = pItem->text().toStdString();
    // A deletion is recorded as the name paired with an empty new name. Deleting the item also
    // removes its row from the list.
    m_changes.emplace_back(strName, std::string());
    m_names.erase(strName);
    delete pItem;
    // No row takes the deleted one's place in the selection.
    m_list->clearSelection();
    // The current row is cleared without selecting anything. The buttons keep their state until
    // the next click or Space.
    m_list->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

void VendorsPage::OnLabelEdited(QListWidgetItem* pItem)
{
    // Only a finished in-place edit changes a row's text; a cancelled one never
    // gets here. The names set stays as it was.
    const QString strOld = pItem->data(kShownNameRole).toString();
    const QString strNew = pItem->text();
    m_changes.emplace_back(strOld.toStdString(), strNew.toStdString());
    // Setting the role would emit itemChanged again and record a second change; the blocker
    // suppresses that signal.
    const QSignalBlocker block(m_list);
    pItem->setData(kShownNameRole, strNew);
}

void VendorsPage::ApplyPage(bool bKeep)
{
    if (bKeep) {
        // The changes are applied in the order they were recorded. Clearing them means a second
        // ApplyPage(true) cannot apply them twice.
        SetupEdit(m_doc).RenameVendors(m_changes);
        m_changes.clear();
    }
    hide();
}

bool VendorsPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Space is consumed, so the list does not act on it as well. A click is passed on, so the list
    // still handles the release.
    if (SetupDialog::IsListChoiceKey(m_list, pWatched, pEvent)) {
        OnListClicked();
        return true;
    }
    if (SetupDialog::IsListClick(m_list, pWatched, pEvent))
        OnListClicked();
    return QWidget::eventFilter(pWatched, pEvent);
}

void VendorsPage::keyPressEvent(QKeyEvent* pEvent)
{
    // Enter is swallowed here; every other key goes to the widget's usual handling.
    if (!SetupDialog::SwallowPageKey(pEvent))
        QWidget::keyPressEvent(pEvent);
}

}  // namespace provisio
