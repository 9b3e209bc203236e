// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shown catalog as an item model for the catalog tree: a node's name, picture
// and identifier, rows moved, added and removed as the core object tells them, and
// the drag of a foodstuff onto an aisle. It owns nothing and changes nothing in the
// plan: what the person does (a label typed, a foodstuff dropped) goes out as a
// signal to the tree.

#include <QAbstractItemModel>
#include <QIcon>
#include <array>
#include <cstdint>

#include "document/ShownCatalogEdits.h"

namespace provisio {

class ShownCatalog;

class CatalogTreeModel : public QAbstractItemModel, public ShownCatalogEdits {
    Q_OBJECT
public:
    // The roles under which a node gives its identifier and its picture's number.
    static constexpr int kIdRole = Qt::UserRole;
    static constexpr int kImageRole = Qt::UserRole + 1;
    // What a dragged foodstuff carries: the plan and the foodstuff.
    static const QString kFoodstuffMimeType;

    // icons: the picture of each node image (aisle, then the three priorities).
    CatalogTreeModel(const ShownCatalog& catalog, const std::array<QIcon, 4>& icons, std::uintptr_t planKey,
                     QObject* pParent = nullptr);

    QModelIndex IndexOf(const ShownCatalogNode* node) const;
    // The node of an index of this model; null for the root or a stale index.
    const ShownCatalogNode* NodeOf(const QModelIndex& index) const;
    // The picture number of a node: 0 for an aisle, else its priority's.
    static int ImageOf(const ShownCatalogNode& node);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A label typed in place: told to the tree (NodeEdited), which renames.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A foodstuff is dragged and dropped onto an aisle, never copied.
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Only onto an aisle node other than the foodstuff's own, and only a foodstuff of
    // this plan.
    bool canDropMimeData(const QMimeData* pData, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* pData, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // The foodstuff a drag carries for this plan; 0 when it carries none.
    std::int32_t DraggedFoodstuff(const QMimeData* pData) const;

    // ---- ShownCatalogEdits.
    void BeginReset() override;
    void EndReset() override;
    void BeginRemove(const ShownCatalogNode* parent, std::size_t first, std::size_t last) override;
    void EndRemove() override;
    void BeginInsert(const ShownCatalogNode* parent, std::size_t first, std::size_t last) override;
    void EndInsert() override;
    void BeginMove(const ShownCatalogNode* from, std::size_t row, const ShownCatalogNode* toParent,
                   std::size_t to) override;
    void EndMove() override;
    void BeginReorder(const ShownCatalogNode* parent) override;
    void EndReorder(const ShownCatalogNode* parent, const std::vector<std::size_t>& oldRows) override;
    void NodeChanged(const ShownCatalogNode& node) override;

signals:
    // Rows first..last of parent are about to go (the tree moves a selection out of
    // them first, so that the new one is announced before they go).
    void RowsGoing(const QModelIndex& parent, int first, int last);
    // The person finished typing a label.
    void NodeEdited(const QModelIndex& index, const QString& text);
    // The person dropped a foodstuff of this plan onto another aisle.
    void FoodstuffDropped(std::int32_t foodstuffId, std::int32_t aisleId);

private:
    const ShownCatalog& m_catalog;
    std::array<QIcon, 4> m_icons;
    std::uintptr_t m_planKey;
    // The persistent indexes of the list being reordered, with their rows before.
    QModelIndexList m_reordering;
};

}  // namespace provisio
