// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CatalogTree.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>
#include <algorithm>

#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "ui/CatalogTreeModel.h"
#include "ui/FileIconEngine.h"
#include "ui/Resources.h"

namespace provisio {

CatalogTree::CatalogTree(PlanDocument& doc, QWidget* pParent)
    : QTreeView(pParent)
    , m_doc(&doc)
    , m_catalog(doc)
{
    EnsureProvisioResources();
    // Every node of an image shares one icon: loading the picture per node cost
    // more than the rest of filling a large tree.
    std::array<QIcon, 4> icons;
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i] = NodeIcon(static_cast<int>(i));
    m_model = new CatalogTreeModel(m_catalog, icons, reinterpret_cast<std::uintptr_t>(&doc), this);
    m_catalog.SetEdits(m_model);
    setModel(m_model);
    setObjectName(QStringLiteral("catalogTree"));
    setAccessibleName(tr("Catalog"));
    setAccessibleDescription(tr("Aisles and the foodstuffs in them"));
    header()->hide();
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setIconSize(QSize(16, 16));
    // A foodstuff is dragged onto an aisle node, never between two nodes.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(true);
    // The selection stays visible while the focus is in the detail form.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight).lighter(130));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
    // The selection, not Qt's current index, is what the tree has chosen: the current
    // index also moves when the tree merely receives the focus.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { OnSelChanged(GetSelectedNode()); });
    connect(m_model, &CatalogTreeModel::RowsGoing, this, &CatalogTree::OnRowsGoing);
    connect(m_model, &CatalogTreeModel::NodeEdited, this, &CatalogTree::OnEndLabelEdit);
    connect(m_model, &CatalogTreeModel::FoodstuffDropped, this, &CatalogTree::OnFoodstuffDropped);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { ++m_resets; });
}

CatalogTree::~CatalogTree()
{
    DetachDocument();
    // The model reads the rows, which go before the view's base classes do.
    m_catalog.SetEdits(nullptr);
    setModel(nullptr);
    delete m_model;
}

void CatalogTree::DetachDocument()
{
    if (m_doc)
        m_doc->RemoveView(this);
    m_doc = nullptr;
}

QIcon CatalogTree::NodeIcon(int nImage)
{
    static const std::array<const char*, 4> files = {":/images/store.png", ":/images/cart_red.png",
                                                     ":/images/cart_yellow.png", ":/images/cart_green.png"};
    if (nImage < 0 || nImage >= static_cast<int>(files.size()))
        return QIcon();
    return FileIconEngine::Small(files[static_cast<std::size_t>(nImage)]);
}

int CatalogTree::PriorityImage(std::int32_t nPriority)
{
    switch (nPriority) {
    case Foodstuff::PRIORITY_SURVIVAL:
    case Foodstuff::PRIORITY_STANDARD:
    case Foodstuff::PRIORITY_LUXURY: return nPriority / 2 + 1;
    default: return -1;
    }
}

std::int32_t CatalogTree::NodeId(const QModelIndex& node)
{
    return node.isValid() ? node.data(CatalogTreeModel::kIdRole).toInt() : 0;
}

QModelIndex CatalogTree::GetSelectedNode() const
{
    return selectionModel() ? selectionModel()->selectedIndexes().value(0) : QModelIndex();
}

std::int32_t CatalogTree::GetSelectedId() const
{
    return NodeId(GetSelectedNode());
}

void CatalogTree::OnInitialUpdate()
{
    if (!m_doc)
        return;
    m_doc->AddView(this);
    m_filling = true;
    m_catalog.SortSubtree(SORT_BY_ITEM, nullptr);  // the mode a new tree sorts in
    m_catalog.Fill();
    m_filling = false;
}

void CatalogTree::FillCatalogTree(std::int32_t selectId)
{
    if (!m_doc)
        return;
    m_filling = true;
    m_catalog.Fill(false);
    if (selectId != 0)
        SelectNode(FindNode(selectId));
    m_filling = false;
}

QModelIndex CatalogTree::FindNode(std::int32_t id) const
{
    return m_model->IndexOf(m_catalog.FindNode(id));
}

void CatalogTree::SortSubtree(int nMode, const QModelIndex& parent)
{
    const bool bWasFilling = m_filling;
    m_filling = true;
    m_catalog.SortSubtree(nMode, m_model->NodeOf(parent));
    m_filling = bWasFilling;
}

int CatalogTree::CompareNodes(std::int32_t id1, std::int32_t id2) const
{
    return m_doc ? m_catalog.CompareNodes(id1, id2) : 0;
}

void CatalogTree::SelectNode(const QModelIndex& node)
{
    if (node.isValid()) {
        // A node inside an aisle is seen only with its aisle open.
        if (node.parent().isValid())
            expand(node.parent());
        selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
        scrollTo(node);
    } else {
        clearSelection();
    }
}

void CatalogTree::EditNode(const QModelIndex& node)
{
    if (!node.isValid())
        return;
    SelectNode(node);
    setFocus();
    edit(node);
}

void CatalogTree::ShowNewNode(HintType type, std::int32_t id)
{
    SetFilterText(QString());
    const UpdateHint hint(type, id);
    m_filling = true;
    m_catalog.Follow(hint);
    m_filling = false;
    EditNode(FindNode(id));
}

void CatalogTree::OnSelChanged(const QModelIndex& current)
{
    if (!Announces())
        return;
    if (current.parent().isValid())
        expand(current.parent());
    m_doc->UpdateAllViews(this, HintType::Select, NodeId(current));
}

void CatalogTree::OnRowsGoing(const QModelIndex& parent, int first, int last)
{
    const QModelIndex selected = GetSelectedNode();
    if (!selected.isValid())
        return;
    // The row among those going that holds the selection: the node itself, or
    // the aisle it stands under.
    QModelIndex holder;
    if (selected.parent() == parent)
        holder = selected;
    else if (!parent.isValid())
        holder = selected.parent();
    if (!holder.isValid() || holder.row() < first || holder.row() > last)
        return;
    QModelIndex next = m_model->index(last + 1, 0, parent);
    if (!next.isValid() && first > 0)
        next = m_model->index(first - 1, 0, parent);
    if (!next.isValid())
        next = parent;
    // The new selection is announced while the old node still exists.
    const bool bWasFilling = m_filling;
    m_filling = false;
    SelectNode(next);
    m_filling = bWasFilling;
}

void CatalogTree::OnEndLabelEdit(const QModelIndex& node, const QString& strText)
{
    const ShownCatalogNode* pNode = m_model->NodeOf(node);
    if (!pNode || !m_doc)
        return;
    // The plan first: the tree sorts by the names the plan holds.
    const int resets = m_resets;
    m_doc->GetEditor().Rename(this, pNode->id, strText.toStdString());
    if (m_resets != resets)
        return;  // the rows were listed again meanwhile, with the new name
    m_filling = true;
    m_catalog.RenameNode(*pNode, strText.toStdString());
    m_filling = false;
    scrollTo(m_model->IndexOf(pNode));
}

void CatalogTree::OnFoodstuffDropped(std::int32_t foodstuffId, std::int32_t aisleId)
{
    if (!m_doc)
        return;
    // As the detail form's Aisle choice moves it: one step to undo. Every view, this
    // one included, follows the announcement.
    m_doc->GetEditor().MoveFoodstuff(nullptr, foodstuffId, aisleId);
}

QList<std::int32_t> CatalogTree::OpenAisles() const
{
    QList<std::int32_t> open;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const QModelIndex top = m_model->index(i, 0);
        if (isExpanded(top))
            open.append(NodeId(top));
    }
    return open;
}

void CatalogTree::Relisted(std::int32_t selectId, const QList<std::int32_t>& open)
{
    if (IsFiltered()) {
        expandAll();
    } else {
        for (std::int32_t id : open)
            expand(m_model->IndexOf(m_catalog.FindAisleNode(id)));
    }
    if (selectId != 0)
        SelectNode(FindNode(selectId));
}

void CatalogTree::SetFilterText(const QString& text)
{
    if (!m_doc)
        return;
    const std::int32_t selectId = GetSelectedId();
    const bool bWasFiltered = IsFiltered();
    const QList<std::int32_t> open = bWasFiltered ? m_openBeforeFilter : OpenAisles();
    m_filling = true;
    const bool bChanged = m_catalog.SetFilter(text.toStdString());
    if (bChanged) {
        if (!bWasFiltered)
            m_openBeforeFilter = open;
        Relisted(selectId, IsFiltered() ? QList<std::int32_t>() : open);
    }
    m_filling = false;
    if (bChanged && selectId != 0 && !GetSelectedNode().isValid())
        m_doc->UpdateAllViews(this, HintType::Select, 0);
}

bool CatalogTree::SelectFirstMatch()
{
    const QModelIndex first = m_model->IndexOf(m_catalog.FirstMatch());
    if (!first.isValid())
        return false;
    SelectNode(first);
    return true;
}

QItemSelectionModel::SelectionFlags CatalogTree::selectionCommand(const QModelIndex& index, const QEvent* pEvent) const
{
    // Without this, a single-selection tree clears its selection, and the form beside
    // it shows the top level instead of what the person was working on.
    const bool bMouse =
        pEvent && (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonRelease ||
                   pEvent->type() == QEvent::MouseButtonDblClick || pEvent->type() == QEvent::MouseMove);
    if (!index.isValid() && bMouse)
        return QItemSelectionModel::NoUpdate;
    return QTreeView::selectionCommand(index, pEvent);
}

void CatalogTree::startDrag(Qt::DropActions /*supportedActions*/)
{
    // The view's own drag would, after a move, clear the dragged row's data itself;
    // here the plan moves the foodstuff and the rows follow its announcement.
    const QModelIndex node = GetSelectedNode();
    QMimeData* pData = node.isValid() ? m_model->mimeData({node}) : nullptr;
    if (!pData)
        return;
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(node.data(Qt::DecorationRole).value<QIcon>().pixmap(iconSize()));
    pDrag->exec(Qt::MoveAction, Qt::MoveAction);
}

QString CatalogTree::CutNameAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return QString();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const int nNeeded = itemDelegateForIndex(index)->sizeHint(option, index).width();
    const int nShown = std::min(option.rect.right() + 1, viewport()->width()) - option.rect.left();
    if (nNeeded <= nShown)
        return QString();
    return index.data(Qt::DisplayRole).toString();
}

bool CatalogTree::viewportEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ToolTip) {
        auto* pHelp = static_cast<QHelpEvent*>(pEvent);
        const QString strName = CutNameAt(pHelp->pos());
        if (strName.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(pHelp->globalPos(), strName, viewport(), visualRect(indexAt(pHelp->pos())));
        return true;
    }
    return QTreeView::viewportEvent(pEvent);
}

bool CatalogTree::CommitPendingEdits()
{
    // The edit box has the focus while it is open; a menu or a shortcut leaves it
    // there, so nothing has finished the edit yet.
    QWidget* pFocus = QApplication::focusWidget();
    if (state() != QAbstractItemView::EditingState || !pFocus || !viewport()->isAncestorOf(pFocus))
        return true;
    QWidget* pEditor = pFocus;
    while (pEditor->parentWidget() != viewport())
        pEditor = pEditor->parentWidget();
    commitData(pEditor);
    closeEditor(pEditor, QAbstractItemDelegate::NoHint);
    return true;
}

bool CatalogTree::RevertPendingEdit()
{
    QWidget* pFocus = QApplication::focusWidget();
    if (state() != QAbstractItemView::EditingState || !pFocus || !viewport()->isAncestorOf(pFocus))
        return false;
    QWidget* pEditor = pFocus;
    while (pEditor->parentWidget() != viewport())
        pEditor = pEditor->parentWidget();
    auto* pEdit = qobject_cast<QLineEdit*>(pEditor);
    const QModelIndex index = currentIndex();
    if (!pEdit || !index.isValid())
        return false;
    // The box opened with the name the node shows; that is the plan's name.
    const QString strTyped = pEdit->text();
    itemDelegateForIndex(index)->setEditorData(pEdit, index);
    if (pEdit->text() == strTyped)
        return false;
    pEdit->selectAll();
    return true;
}

void CatalogTree::OnUpdate(DocumentView* /*pSender*/, const UpdateHint* pHint)
{
    if (!m_doc)
        return;
    if (!pHint) {
        viewport()->update();
        return;
    }
    const std::int32_t selectId = GetSelectedId();
    switch (pHint->m_type) {
    case HintType::Select: return SelectNode(FindNode(pHint->m_id));
    case HintType::PrioritiesChanged: {
        // A rebuilt tree starts closed but for the aisle of the selection.
        m_filling = true;
        m_catalog.Follow(*pHint);
        Relisted(selectId, {});
        m_filling = false;
        if (!GetSelectedNode().isValid())
            m_doc->UpdateAllViews(this, HintType::Select, 0);
        return;
    }
    case HintType::PlanReloaded: {
        // Every node is made anew; the selection, the open aisles and the order are
        // kept as far as the plan still has them.
        const QList<std::int32_t> open = OpenAisles();
        m_filling = true;
        m_catalog.Follow(*pHint);
        Relisted(selectId, open);
        m_filling = false;
        // The form beside the tree held on to objects of the plan that went; it shows
        // what the tree selects now.
        m_doc->UpdateAllViews(this, HintType::Select, GetSelectedId());
        return;
    }
    default: break;
    }
    const int resets = m_resets;
    m_filling = true;
    m_catalog.Follow(*pHint);
    if (m_resets != resets) {
        // Under a filter a change can list the rows again.
        Relisted(selectId, {});
    } else if (pHint->m_type == HintType::ItemMoved && selectId == pHint->m_id) {
        // The moved foodstuff stays selected, under its new aisle.
        SelectNode(GetSelectedNode());
    }
    m_filling = false;
    if (m_resets != resets && selectId != 0 && !GetSelectedNode().isValid())
        m_doc->UpdateAllViews(this, HintType::Select, 0);
}

}  // namespace provisio
