// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog tree: the left pane of a pantry window. Aisles at the top level with
// their foodstuffs below them, the top level's foodstuffs beside the aisles, only
// foodstuffs of shown priorities. Selecting a node tells the document's views what
// to show; labels are renamed in place; a foodstuff dragged onto another aisle
// moves there. The rows are a ShownCatalog (core), which follows the update hints;
// this view keeps the selection and the open aisles across its changes.

#include <QIcon>
#include <QTreeView>
#include <array>
#include <cstdint>
#include <memory>

#include "document/DocumentView.h"
#include "document/ShownCatalog.h"
#include "document/UpdateHint.h"

namespace provisio {

class CatalogTreeModel;
class PlanDocument;

class CatalogTree : public QTreeView, public DocumentView {
    Q_OBJECT
public:
    // Node images, in this order.
    enum Image { IMAGE_AISLE = 0, IMAGE_SURVIVAL = 1, IMAGE_STANDARD = 2, IMAGE_LUXURY = 3 };
    // Sort modes.
    enum { SORT_BY_ITEM = ShownCatalog::kSortByItem, SORT_BY_PRIORITY = ShownCatalog::kSortByPriority };

    CatalogTree(PlanDocument& doc, QWidget* pParent = nullptr);
    ~CatalogTree() override;

    PlanDocument* GetDocument() const { return m_doc; }
    const ShownCatalog& GetShownCatalog() const { return m_catalog; }
    CatalogTreeModel* GetModel() const { return m_model; }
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

    // Rebuilds every node from the document in catalog order, selecting the node of
    // selectId (0: none). The caller sorts afterwards.
    void FillCatalogTree(std::int32_t selectId);
    // The first node in display order standing for id; invalid for none (an aisle and
    // a foodstuff may share an identifier).
    QModelIndex FindNode(std::int32_t id) const;
    // Sorts the children of parent (invalid: the whole tree) and, recursively, theirs.
    void SortSubtree(int nMode, const QModelIndex& parent);
    // -1, 0 or 1: aisles first by name, then foodstuffs by the sort mode.
    int CompareNodes(std::int32_t id1, std::int32_t id2) const;
    int GetSortMode() const { return m_catalog.GetSortMode(); }

    // Shows the node this window just made (New Aisle, New Item: the window sends
    // the announcement, so it does not hear it), where the announcement puts it in
    // the other windows, and opens its label for typing. A filter is cleared first:
    // a new node is never hidden.
    void ShowNewNode(HintType type, std::int32_t id);
    // Scrolls the node into view, selects it and opens its label for typing.
    void EditNode(const QModelIndex& node);
    // The identifier a node stands for (0 for none).
    static std::int32_t NodeId(const QModelIndex& node);
    // The node image of a foodstuff priority (1, 2, 4); -1 for any other value.
    static int PriorityImage(std::int32_t nPriority);
    static QIcon NodeIcon(int nImage);
    QModelIndex GetSelectedNode() const;
    // The identifier of the selected node, 0 when none.
    std::int32_t GetSelectedId() const;

    // The end of an in-place edit that was not cancelled.
    void OnEndLabelEdit(const QModelIndex& node, const QString& strText);

    // ---- Filter.
    // Shows only what matches text (ShownCatalog::SetFilter), every aisle open; the
    // selection stays when its node is still shown. Blank text shows all again.
    void SetFilterText(const QString& text);
    bool IsFiltered() const { return m_catalog.IsFiltered(); }
    // Selects the first node whose name matches; false when none does.
    bool SelectFirstMatch();

    // The whole name of the node at pos (viewport coordinates) when the tree shows
    // it cut; empty when it shows whole or there is no node.
    QString CutNameAt(const QPoint& pos) const;

protected:
    // A click on the blank area below the nodes changes nothing.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* pEvent = nullptr) const override;
    // A name the tree cuts shows whole in a tool tip.
    bool viewportEvent(QEvent* pEvent) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void OnSelChanged(const QModelIndex& current);
    // A node that holds the selection is about to go: the selection moves first to
    // the next sibling, else the previous one, else the parent, and is announced.
    void OnRowsGoing(const QModelIndex& parent, int first, int last);
    void OnFoodstuffDropped(std::int32_t foodstuffId, std::int32_t aisleId);
    void SelectNode(const QModelIndex& node);
    // After the rows were listed again: the selection put back (without announcing
    // it), every aisle open under a filter, else those in open.
    void Relisted(std::int32_t selectId, const QList<std::int32_t>& open);
    QList<std::int32_t> OpenAisles() const;
    // Whether the selection may be announced: not while the rows change under it.
    bool Announces() const { return !m_filling && m_doc; }

    PlanDocument* m_doc;
    ShownCatalog m_catalog;
    CatalogTreeModel* m_model = nullptr;
    // Set while the rows change; a selection change meanwhile is the tree's own.
    bool m_filling = false;
    // Counts the resets of the rows, so that a hint that relisted them is noticed.
    int m_resets = 0;
    // The aisles open when the filter began, opened again when it ends.
    QList<std::int32_t> m_openBeforeFilter;
};

}  // namespace provisio
