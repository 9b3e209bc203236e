// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog tree: the left pane of a pantry window. Aisles at the top level with
// their foodstuffs below them, the top level's foodstuffs beside the aisles, only
// foodstuffs of shown priorities. Selecting a node tells the document's views what
// to show; labels are renamed in place; every change of the catalog arrives as an
// update hint and is followed node by node.

#include <QIcon>
#include <QMultiHash>
#include <QTreeWidget>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "document/DocumentView.h"

namespace provisio {

class Aisle;
class CatalogNode;
class Foodstuff;
class PlanDocument;

class CatalogTree : public QTreeWidget, public DocumentView {
    Q_OBJECT
public:
    // Node images, in this order.
    enum Image { IMAGE_AISLE = 0, IMAGE_SURVIVAL = 1, IMAGE_STANDARD = 2, IMAGE_LUXURY = 3 };
    // Sort modes.
    enum { SORT_BY_ITEM = 0, SORT_BY_PRIORITY = 1 };

    CatalogTree(PlanDocument& doc, QWidget* pParent = nullptr);
    ~CatalogTree() override;

    PlanDocument* GetDocument() const { return m_doc; }
    // Attaches to the document and builds the tree, sorted by Item, nothing selected.
    void OnInitialUpdate();
    void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) override;
    // A label still being typed is finished as leaving it would finish it: the node
    // is renamed and the edit closes. Any text is a valid name, so nothing is refused.
    bool CommitPendingEdits() override;
    // The rename box, when open with a changed name, closes without renaming.
    bool RevertPendingEdit() override;
    // Detaches from the document (the window is closing before the document goes).
    void DetachDocument();

    // Rebuilds every node from the document, selecting the node of selectId (0: none).
    // The caller sorts afterwards.
    void FillCatalogTree(std::int32_t selectId);
    // What FillCatalogTree and then SortSubtree (the current mode, the top level)
    // give, after the shown priorities changed: nodes still shown are kept where
    // they are, hidden ones go and newly shown ones are made at their place; a list
    // whose kept nodes are not in that order is put in order as a whole.
    void RefillShownFoodstuffs(std::int32_t selectId);
    // The first node in display order standing for id, or null (an aisle and a
    // foodstuff may share an identifier).
    QTreeWidgetItem* FindNode(std::int32_t id) const;
    // Sorts the children of pParent (null: the top level) and, recursively, theirs.
    void SortSubtree(int nMode, QTreeWidgetItem* pParent);
    // -1, 0 or 1: aisles first by name, then foodstuffs by the sort mode.
    int CompareNodes(std::int32_t id1, std::int32_t id2) const;
    int GetSortMode() const { return m_sortMode; }

    // Adds a node after the last child of pParent (null: the top level).
    QTreeWidgetItem* InsertNode(QTreeWidgetItem* pParent, const std::string& strName, std::int32_t id, int nImage);
    // Scrolls the node into view, selects it and opens its label for typing.
    void EditNode(QTreeWidgetItem* pNode);
    // The identifier a node stands for.
    static std::int32_t NodeId(const QTreeWidgetItem* pNode);
    // The node image of a foodstuff priority (1, 2, 4); -1 for any other value.
    static int PriorityImage(std::int32_t nPriority);
    static QIcon NodeIcon(int nImage);
    QTreeWidgetItem* GetSelectedNode() const;
    // The identifier of the selected node, 0 when none.
    std::int32_t GetSelectedId() const;

    // The end of an in-place edit that was not cancelled.
    void OnEndLabelEdit(QTreeWidgetItem* pNode, const QString& strText);

    // The whole name of the node at pos (viewport coordinates) when the tree shows
    // it cut; empty when it shows whole or there is no node.
    QString CutNameAt(const QPoint& pos) const;

protected:
    // A click on the blank area below the nodes changes nothing.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* pEvent = nullptr) const override;
    // A name the tree cuts shows whole in a tool tip.
    bool viewportEvent(QEvent* pEvent) override;

private:
    friend class CatalogNode;

    // One handler per update hint.
    void OnSelectHint(std::int32_t id);
    void OnItemAdded(std::int32_t id);
    void OnNameChanged(std::int32_t id);
    void OnItemChanged(std::int32_t id);
    void OnItemMoved(std::int32_t id);
    void OnPrioritiesChanged();
    // The plan was read again: every node is made anew, the selection, the open
    // aisles and the order kept as far as the plan still has them.
    void OnPlanReloaded();
    void OnAisleAdded(std::int32_t id);

    // The aisle node a foodstuff of that aisle goes under; null for the top level.
    QTreeWidgetItem* AisleNodeOf(const Aisle* pAisle) const;
    struct ShownEntry;
    // The entry of the aisle node or foodstuff node for id, with the sort keys
    // CompareNodes would look up for id. pHolder/pFood: the foodstuff met walking
    // the catalog (null for an aisle's node).
    ShownEntry MakeShownEntry(std::int32_t id, const Aisle* pHolder, const Foodstuff* pFood) const;
    // Pairs the children of pParent with the entries standing for the same aisle or
    // foodstuff; sets their pNode and returns, for each child, its entry's index or
    // -1 for a child no entry wants.
    std::vector<int> MatchChildren(QTreeWidgetItem* pParent, std::vector<ShownEntry>& wanted) const;
    // Gives pParent exactly the nodes of wanted (catalog order), in the order a
    // stable sort of them gives, retiring the children no entry wants.
    void Relist(QTreeWidgetItem* pParent, std::vector<ShownEntry>& wanted, const std::vector<int>& childEntry);
    void ForgetNode(std::int32_t id, QTreeWidgetItem* pNode);
    // Disposes of a node taken out of the tree for good: a foodstuff's node is
    // kept for the next Show command, which is likely to show it again, so that
    // toggling a priority makes and deletes no nodes; any other is deleted.
    void Retire(QTreeWidgetItem* pNode);
    void DeleteSpareNodes();
    void OnSelChanged(QTreeWidgetItem* pCurrent);
    void SetNodeImage(QTreeWidgetItem* pNode, int nImage);
    // The icon of a node image; a null icon for an image that is none of them.
    QIcon IconOfImage(int nImage) const;
    // Removes a node; when it holds the selection, the selection moves first to the
    // next sibling, else the previous one, else the parent.
    void DeleteNode(QTreeWidgetItem* pNode);
    void SelectNode(QTreeWidgetItem* pNode);
    QTreeWidgetItem* ParentOrRoot(QTreeWidgetItem* pNode) const;
    QTreeWidgetItem* MakeNode(const std::string& strName, std::int32_t id, int nImage);

    PlanDocument* m_doc;
    bool m_filling = false;
    // While set, nodes order themselves by the rank a refill gave them.
    bool m_sortingByRank = false;
    int m_sortMode = SORT_BY_ITEM;
    std::array<QIcon, 4> m_nodeIcons;  // NodeIcon of each image, loaded once
    // Every living node by its identifier, whether in the tree or taken out of it.
    QMultiHash<std::int32_t, QTreeWidgetItem*> m_nodesById;
    // The nodes the last Show command took out of the tree (Retire), never in it
    // and never found by FindNode.
    std::vector<CatalogNode*> m_spareNodes;
    int m_refill = 1;  // counts Show commands, so that spares know their age
    // The lowest and highest aisle identifier, while a Show command runs.
    std::pair<std::int32_t, std::int32_t> m_aisleIds;
};

}  // namespace provisio
