/*
 * A detail form showing the name and kind of the catalog node it holds. The document broadcasts to
 * it through OnUpdate: selection hints set the held aisle, foodstuff and pantry item, and Refresh
 * writes them into the two labels. OnInitialUpdate must run first, because it registers the view
 * with the document and enables Refresh. DetachDocument and LetGo drop the held pointers when the
 * document or a held node goes away. The Can and OnEdit pairs send clipboard commands to the
 * focused line edit inside the form.
 */
#include "ui/PvoView.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>

#include "document/PvoDoc.h"
#include "document/PvoHint.h"

namespace {
// Null unless the focused widget is a line edit inside pForm, so clipboard commands never reach a
// box in another panel or window.
QLineEdit* FocusedTextBox(const QWidget* pForm)
{
    auto* pEdit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return pEdit && pForm->isAncestorOf(pEdit) ? pEdit : nullptr;
}
} // namespace

CPvoView::CPvoView(CPvoDoc& doc, QWidget* pParent)
    : QWidget(pParent)
    , m_pDoc(&doc)
{
    setObjectName(QStringLiteral("detailForm"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 12, 16, 12);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("title"));
    QFont title = m_pTitle->font();
    title.setPointSize(12);
    title.setWeight(QFont::Black);
    m_pTitle->setFont(title);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pKind = new QLabel(this);
    m_pKind->setForegroundRole(QPalette::PlaceholderText);
    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(m_pKind);
    pLayout->addStretch(1);
}

CPvoView::~CPvoView()
{
    // Unregisters first, so the document never broadcasts to a destroyed view.
    DetachDocument();
}

// A second call finds m_pDoc null and skips RemoveView. The node pointers are cleared too, since
// they point into the document's data.
void CPvoView::DetachDocument()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
    m_pDoc = nullptr;
    m_pAisle = nullptr;
    m_pFoodstuff = nullptr;
    m_pPantryItem = nullptr;
}

// Until m_bInitialized is set here, Refresh does nothing, so the labels stay empty between
// construction and this call.
void CPvoView::OnInitialUpdate()
{
    if (!m_pDoc)
        return;
    m_pDoc->AddView(this);
    m_bInitialized = true;
    Refresh();
}

void CPvoView::OnUpdate(IPvoView* pSender, const CPvoHint* pHint)
{
    if (!m_pDoc)
        return;
    // A null hint only repaints. Any hint other than a selection may have renamed nodes, so the
    // form refreshes what it already holds.
    if (!pHint) {
        update();
        return;
    }
    if (pHint->m_nType != CPvoHint::HINT_SELECT) {
        Refresh();
        return;
    }
    // A selection made in another window reaches this form only through the tree
    // beside it, which selects the same node and broadcasts again.
    if (pSender) {
        // A sender that is not a widget, or that has a different parent from this form, cannot
        // change what the form holds; it only causes a refresh.
        auto* pSenderWidget = dynamic_cast<QWidget*>(pSender);
        if (!pSenderWidget || pSenderWidget->parentWidget() != parentWidget()) {
            Refresh();
            return;
        }
    }
    CMarket& market = m_pDoc->GetMarket();
    m_pAisle = nullptr;
    m_pFoodstuff = nullptr;
    // ID 0 is the top level, looked up as aisle 0. Any other ID goes to FindById, which is handed
    // both pointers after they have been cleared.
    if (pHint->m_nID == 0)
        m_pAisle = market.FindAisle(0);
    else
        market.FindById(pHint->m_nID, m_pAisle, m_pFoodstuff);
    // The pantry item is looked up by the same ID, whatever kind of node it is.
    m_pPantryItem = m_pDoc->GetPantry().Find(pHint->m_nID);
    Refresh();
}

void CPvoView::LetGo(const CAisle* pAisle, const CFoodstuff* pFoodstuff)
{
    // Null arguments never match. Deleting an unrelated node leaves the form as it is.
    const bool bHeld = (pAisle && m_pAisle == pAisle) || (pFoodstuff && m_pFoodstuff == pFoodstuff);
    if (!bHeld)
        return;
    m_pAisle = nullptr;
    m_pFoodstuff = nullptr;
    m_pPantryItem = nullptr;
    Refresh();
}

void CPvoView::Refresh()
{
    if (!m_bInitialized)
        return;
    // A foodstuff is checked before the aisle. The top level shows no title, with "Top level" as
    // its kind.
    if (m_pFoodstuff) {
        m_pTitle->setText(QString::fromStdString(m_pFoodstuff->m_strName));
        m_pKind->setText(tr("Item"));
    } else if (m_pAisle) {
        m_pTitle->setText(m_pAisle->m_nID == 0 ? QString() : QString::fromStdString(m_pAisle->m_strName));
        m_pKind->setText(m_pAisle->m_nID == 0 ? tr("Top level") : tr("Aisle"));
    } else {
        m_pTitle->clear();
        m_pKind->clear();
    }
}

// Cut needs a selection in a writable box, copy needs only a selection, and paste needs a writable
// box plus text on the clipboard.
bool CPvoView::CanCut() const
{
    const QLineEdit* pEdit = FocusedTextBox(this);
    return pEdit && pEdit->hasSelectedText() && !pEdit->isReadOnly();
}

bool CPvoView::CanCopy() const
{
    const QLineEdit* pEdit = FocusedTextBox(this);
    return pEdit && pEdit->hasSelectedText();
}

bool CPvoView::CanPaste() const
{
    const QLineEdit* pEdit = FocusedTextBox(this);
    const QMimeData* pData = QApplication::clipboard()->mimeData();
    return pEdit && !pEdit->isReadOnly() && pData && pData->hasText();
}

void CPvoView::OnEditCut()
{
    if (QLineEdit* pEdit = FocusedTextBox(this))
        pEdit->cut();
}

void CPvoView::OnEditCopy()
{
    if (QLineEdit* pEdit = FocusedTextBox(this))
        pEdit->copy();
}

void CPvoView::OnEditPaste()
{
    if (QLineEdit* pEdit = FocusedTextBox(this))
        pEdit->paste();
}
