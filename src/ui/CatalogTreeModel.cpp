// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CatalogTreeModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include "document/ShownCatalog.h"
#include "ui/CatalogTree.h"

namespace provisio {

// The only format this model writes and reads for a drag; mimeTypes offers just this one, so any
// drag in another format is refused.
const QString CatalogTreeModel::kFoodstuffMimeType = QStringLiteral("application/x-provisio-foodstuff");

// The catalog is held by reference, so it must outlive the model. The plan key is written into
// every drag so that a drop can tell this plan's foodstuffs from another window's.
CatalogTreeModel::CatalogTreeModel(const ShownCatalog& catalog, const std::array<QIcon, 4>& icons,
                                   std::uintptr_t planKey, QObject* pParent)
    : QAbstractItemModel(pParent)
    , m_catalog(catalog)
    , m_icons(icons)
    , m_planKey(planKey)
{
}

// The index's internal pointer is the node's parent, not the node itself: null for a top-level
// node. index() builds indexes the same way, so the two agree. A null node gives the invalid root
// index.
QModelIndex CatalogTreeModel::IndexOf(const ShownCatalogNode* node) const
{
    if (!node)
        return {};
    // A node's index carries the list it is in: its parent node, null at the top.
    return createIndex(static_cast<int>(node->row), 0, static_cast<void*>(node->parent));
}

// The node is found again on every call: its parent's child list is looked up and then indexed by
// row, instead of keeping a node pointer. An index whose row is now past the end of the list gives
// null rather than a freed node. For example, with three children, row 5 gives null. Indexes of
// other models are rejected too.
const ShownCatalogNode* CatalogTreeModel::NodeOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0)
        return nullptr;
    const auto& list = m_catalog.ChildrenOf(static_cast<const ShownCatalogNode*>(index.internalPointer()));
    const auto row = static_cast<std::size_t>(index.row());
    return row < list.size() ? list[row].get() : nullptr;
}

// A foodstuff whose priority is not 1, 2 or 4 gets -1 here, which data() shows as an empty icon.
int CatalogTreeModel::ImageOf(const ShownCatalogNode& node)
{
    return node.isAisle ? CatalogTree::IMAGE_AISLE : CatalogTree::PriorityImage(node.priority);
}

// Only column 0 exists. A valid parent must be a top-level node, because only aisles hold
// children. The pointer stored in the index is the parent node, as in IndexOf.
QModelIndex CatalogTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0)
        return {};
    const ShownCatalogNode* parentNode = nullptr;
    if (parent.isValid()) {
        parentNode = NodeOf(parent);
        if (!parentNode || parentNode->parent)
            return {};  // two levels only
    }
    if (static_cast<std::size_t>(row) >= m_catalog.ChildrenOf(parentNode).size())
        return {};
    return createIndex(row, column, const_cast<ShownCatalogNode*>(parentNode));
}

// The stored parent node becomes its own index, with its own row. A top-level node's null parent
// gives the root.
QModelIndex CatalogTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return IndexOf(static_cast<const ShownCatalogNode*>(index.internalPointer()));
}

int CatalogTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_catalog.ChildrenOf(nullptr).size());
    const ShownCatalogNode* node = NodeOf(parent);
    // Only column 0 of a node has rows below it. A stale parent index counts as having no
    // children.
    return node && parent.column() == 0 ? static_cast<int>(node->children.size()) : 0;
}

int CatalogTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant CatalogTreeModel::data(const QModelIndex& index, int role) const
{
    const ShownCatalogNode* node = NodeOf(index);
    if (!node)
        return {};
    switch (role) {
    // Display and edit give the same name, so the rename box opens holding the current label.
    case Qt::DisplayRole:
    case Qt::EditRole: return QString::fromStdString(node->name);
    case Qt::DecorationRole: {
        const int image = ImageOf(*node);
        // The image number is checked against the four icons, so -1 or any other out-of-range
        // number shows no picture.
        return image >= 0 && image < static_cast<int>(m_icons.size()) ? m_icons[static_cast<std::size_t>(image)]
                                                                      : QIcon();
    }
    case kIdRole: return node->id;
    case kImageRole: return ImageOf(*node);
    default: return {};
    }
}

Qt::ItemFlags CatalogTreeModel::flags(const QModelIndex& index) const
{
    const ShownCatalogNode* node = NodeOf(index);
    if (!node)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // An aisle takes drops but is never dragged. A foodstuff can be dragged but takes no drops.
    flags |= node->isAisle ? Qt::ItemIsDropEnabled : Qt::ItemIsDragEnabled;
    return flags;
}

bool CatalogTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The catalog is not changed here. Returning true tells the view that the edit was taken, and
    // the rename happens in whatever handles NodeEdited.
    if (role != Qt::EditRole || !NodeOf(index))
        return false;
    emit NodeEdited(index, value.toString());
    return true;
}

QStringList CatalogTreeModel::mimeTypes() const
{
    return {kFoodstuffMimeType};
}

QMimeData* CatalogTreeModel::mimeData(const QModelIndexList& indexes) const
{
    // A drag of several nodes, or of an aisle, gets no data, so no drag starts.
    const ShownCatalogNode* node = indexes.size() == 1 ? NodeOf(indexes.first()) : nullptr;
    if (!node || node->isAisle)
        return nullptr;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The payload is the plan key as quint64, then the id as qint32. DraggedFoodstuff reads them
    // back in this same order.
    stream << static_cast<quint64>(m_planKey) << static_cast<qint32>(node->id);
    auto* pData = new QMimeData;
    pData->setData(kFoodstuffMimeType, bytes);
    return pData;
}

std::int32_t CatalogTreeModel::DraggedFoodstuff(const QMimeData* pData) const
{
    if (!pData || !pData->hasFormat(kFoodstuffMimeType))
        return 0;
    QDataStream stream(pData->data(kFoodstuffMimeType));
    quint64 planKey = 0;
    qint32 id = 0;
    stream >> planKey >> id;
    // A foodstuff of another plan has no place in this one's aisles.
    if (stream.status() != QDataStream::Ok || planKey != m_planKey)
        return 0;
    return id;
}

bool CatalogTreeModel::canDropMimeData(const QMimeData* pData, Qt::DropAction action, int row, int /*column*/,
                                       const QModelIndex& parent) const
{
    // Onto the aisle node itself; a place between two nodes is no aisle.
    const ShownCatalogNode* aisle = NodeOf(parent);
    // A row of -1 means the drop landed on the parent node itself.
    if (action != Qt::MoveAction || row != -1 || !aisle || !aisle->isAisle)
        return false;
    const std::int32_t id = DraggedFoodstuff(pData);
    if (id == 0)
        return false;
    // A foodstuff already in this aisle is refused. One not found in the shown catalog is still
    // accepted.
    const ShownCatalogNode* food = m_catalog.FindFoodstuffNode(id);
    return !food || food->parent != aisle;
}

bool CatalogTreeModel::dropMimeData(const QMimeData* pData, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent)
{
    if (!canDropMimeData(pData, action, row, column, parent))
        return false;
    // The move itself is the plan's; the rows follow its announcement.
    emit FoodstuffDropped(DraggedFoodstuff(pData), NodeOf(parent)->id);
    // False is returned even after the signal, so the drop is not reported as a finished move and
    // the view removes no rows itself. The rows change only when the catalog reports the move.
    return false;
}

// ---- ShownCatalogEdits.

void CatalogTreeModel::BeginReset()
{
    beginResetModel();
}

void CatalogTreeModel::EndReset()
{
    endResetModel();
}

void CatalogTreeModel::BeginRemove(const ShownCatalogNode* parent, std::size_t first, std::size_t last)
{
    const QModelIndex parentIndex = IndexOf(parent);
    // The signal goes out before beginRemoveRows, while the rows and their indexes still exist, so
    // the selection can be moved off them first.
    emit RowsGoing(parentIndex, static_cast<int>(first), static_cast<int>(last));
    beginRemoveRows(parentIndex, static_cast<int>(first), static_cast<int>(last));
}

void CatalogTreeModel::EndRemove()
{
    endRemoveRows();
}

void CatalogTreeModel::BeginInsert(const ShownCatalogNode* parent, std::size_t first, std::size_t last)
{
    beginInsertRows(IndexOf(parent), static_cast<int>(first), static_cast<int>(last));
}

void CatalogTreeModel::EndInsert()
{
    endInsertRows();
}

void CatalogTreeModel::BeginMove(const ShownCatalogNode* from, std::size_t row, const ShownCatalogNode* toParent,
                                 std::size_t to)
{
    beginMoveRows(IndexOf(from), static_cast<int>(row), static_cast<int>(row), IndexOf(toParent), static_cast<int>(to));
}

void CatalogTreeModel::EndMove()
{
    endMoveRows();
}

// The persistent indexes in the list being reordered are collected now, while they still carry
// their old rows. An empty parents list means the top level.
void CatalogTreeModel::BeginReorder(const ShownCatalogNode* parent)
{
    const QModelIndex parentIndex = IndexOf(parent);
    QList<QPersistentModelIndex> parents;
    if (parentIndex.isValid())
        parents.append(parentIndex);
    emit layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
    m_reordering.clear();
    for (const QModelIndex& index : persistentIndexList())
        if (index.internalPointer() == static_cast<const void*>(parent))
            m_reordering.append(index);
}

void CatalogTreeModel::EndReorder(const ShownCatalogNode* parent, const std::vector<std::size_t>& oldRows)
{
    // oldRows[i] is the old row of the node now at row i. This inverts it to map each old row to
    // its new row. For example, {2,0,1} gives newRowOf = {1,2,0}, so the index at old row 0 moves
    // to row 1. oldRows must be a permutation of 0..n-1.
    std::vector<int> newRowOf(oldRows.size());
    for (std::size_t i = 0; i < oldRows.size(); ++i)
        newRowOf[oldRows[i]] = static_cast<int>(i);
    for (const QModelIndex& index : std::as_const(m_reordering)) {
        const auto row = static_cast<std::size_t>(index.row());
        if (row < newRowOf.size())
            changePersistentIndex(index, createIndex(newRowOf[row], index.column(), index.internalPointer()));
    }
    m_reordering.clear();
    const QModelIndex parentIndex = IndexOf(parent);
    QList<QPersistentModelIndex> parents;
    if (parentIndex.isValid())
        parents.append(parentIndex);
    emit layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

// Only the node's single cell is reported, with no roles named, so views refresh every role of it.
void CatalogTreeModel::NodeChanged(const ShownCatalogNode& node)
{
    const QModelIndex index = IndexOf(&node);
    emit dataChanged(index, index);
}

}  // namespace provisio
