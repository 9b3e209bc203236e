// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SetupDialog.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "document/PlanDocument.h"
#include "ui/AccessibleFactory.h"
#include "ui/FamilyPage.h"
#include "ui/GoalsDatePage.h"
#include "ui/GoalsPage.h"
#include "ui/VendorsPage.h"

// The page icons live in a static library: register them before first use.
static void EnsureSetupResources()
{
    // A static local is initialized only once, so registration happens on the first call and later
    // calls do nothing.
    static const bool bDone = [] {
        Q_INIT_RESOURCE(setup);
        return true;
    }();
    (void)bDone;
}

namespace provisio {

// Any non-empty value under this key selects the date-box form of the goal page.
const char* const SetupDialog::kSettingsKey = "Settings/WhichGoal";

namespace {

// The page list places its three entries at fixed points, one below the other.
class PageList : public QListWidget {
public:
    explicit PageList(QWidget* pParent)
        : QListWidget(pParent)
    {
    }
    // Sets a row's position in the view's own coordinates. This only holds because the movement is
    // Free.
    void PlaceEntry(int nRow, const QPoint& pos) { setPositionForIndex(pos, model()->index(nRow, 0)); }
};

struct PageEntry {
    const char* pszText;
    const char* pszIcon;
    QPoint pos;
};

constexpr int kListWidth = 84;
// The order of the array is the row number that ShowPageOfSelection compares with the ENTRY_
// constants. The entries sit 80 pixels apart. The texts are translated later, by tr in
// CreatePageList.
const std::array<PageEntry, 3> kEntries = {{
    //: The pages of the Setup dialog.
    {QT_TRANSLATE_NOOP("provisio::SetupDialog", "Family"), ":/setup/family.png", QPoint(18, 10)},
    {QT_TRANSLATE_NOOP("provisio::SetupDialog", "Goal"), ":/setup/goal.png", QPoint(18, 90)},
    {QT_TRANSLATE_NOOP("provisio::SetupDialog", "Vendors"), ":/setup/vendors.png", QPoint(18, 170)},
}};

// Dialog units of the dialog's font, as the form sizes are given in them.
QSize DialogUnits(const QWidget* pWidget, int cx, int cy)
{
    const QFontMetrics fm = pWidget->fontMetrics();
    const double avg =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
    // A horizontal unit is a quarter of the average letter width, and a vertical unit is an eighth
    // of the font height, both rounded. For example, with an average of 7 px, 342 units give 342 ×
    // 7 / 4 = 598.5, which rounds to 599.
    return QSize(static_cast<int>(cx * avg / 4.0 + 0.5), static_cast<int>(cy * fm.height() / 8.0 + 0.5));
}

}  // namespace

SetupDialog::SetupDialog(PlanDocument& doc, QWidget* pParent, Prompts* pPrompts, ModifierSource modifiers)
    : QDialog(pParent)
    , m_doc(doc)
{
    EnsureSetupResources();
    InstallAccessibleFactory();
    setWindowTitle(tr("Setup"));
    setSizeGripEnabled(false);

    CreatePageList();
    m_pageArea = new QFrame(this);
    m_pageArea->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(m_pageList);
    pTop->addWidget(m_pageArea, 1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop, 1);
    pLayout->addLayout(CreateButtons());

    // Pages come after the layout because they are placed in m_pageArea. Family is selected and
    // shown first.
    CreatePages(doc, pPrompts, ChoosesDateBox(modifiers));
    m_pageList->setCurrentRow(ENTRY_FAMILY);
    ShowPageOfSelection();

    // The size is at least 342 × 266 dialog units, and it is widened further in any direction
    // where the layout needs more.
    resize(DialogUnits(this, 342, 266).expandedTo(sizeHint()));
}

QHBoxLayout* SetupDialog::CreateButtons()
{
    // "Cancel" to the left of "OK" whatever the desktop's button order.
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_ok = new QPushButton(tr("OK"), this);
    auto* pButtonRow = new QHBoxLayout;
    pButtonRow->addStretch(1);
    pButtonRow->addWidget(m_cancel);
    pButtonRow->addWidget(m_ok);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    return pButtonRow;
}

// Holding Shift flips the remembered choice, and the result is saved back, so the flip also holds
// for later openings. For example, with an empty stored value the list form is used; with Shift
// held, the date box is chosen and "TRUE" is stored. Without a modifiers source, the real keyboard
// state is queried.
bool SetupDialog::ChoosesDateBox(const ModifierSource& modifiers)
{
    // The remembered choice, switched while Shift is held.
    QSettings settings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
    bool bDateBox = !settings.value(QLatin1String(kSettingsKey)).toString().isEmpty();
    const Qt::KeyboardModifiers keys = modifiers ? modifiers() : QGuiApplication::queryKeyboardModifiers();
    if (keys & Qt::ShiftModifier)
        bDateBox = !bDateBox;
    settings.setValue(QLatin1String(kSettingsKey), bDateBox ? QStringLiteral("TRUE") : QString());
    return bDateBox;
}

// Only one form of the goal page is built. If Create fails, its pointer stays null, and choosing
// the Goal entry then shows no page.
void SetupDialog::CreatePages(PlanDocument& doc, Prompts* pPrompts, bool bDateBox)
{
    auto* pAreaLayout = new QVBoxLayout(m_pageArea);
    pAreaLayout->setContentsMargins(6, 6, 6, 6);
    // A page that cannot be created stays absent.
    if (bDateBox) {
        m_goalsDatePage = new GoalsDatePage(doc, pPrompts, m_pageArea);
        if (!m_goalsDatePage->Create()) {
            delete m_goalsDatePage;
            m_goalsDatePage = nullptr;
        }
    } else {
        m_goalsPage = new GoalsPage(doc, pPrompts, m_pageArea);
        if (!m_goalsPage->Create()) {
            delete m_goalsPage;
            m_goalsPage = nullptr;
        }
    }
    m_familyPage = new FamilyPage(doc, m_pageArea, pPrompts);
    m_vendorsPage = new VendorsPage(doc, m_pageArea);

    // The page area holds the largest page, so the dialog keeps its size from page to page.
    QSize largest;
    for (QWidget* pPage : {static_cast<QWidget*>(m_familyPage), static_cast<QWidget*>(m_goalsPage),
                           static_cast<QWidget*>(m_goalsDatePage), static_cast<QWidget*>(m_vendorsPage)}) {
        // Null pages are skipped. Every page starts hidden and helps set the largest size hint.
        if (pPage) {
            pPage->hide();
            pAreaLayout->addWidget(pPage);
            largest = largest.expandedTo(pPage->sizeHint());
        }
    }
    pAreaLayout->addStretch(1);
    const QMargins margins = pAreaLayout->contentsMargins() + m_pageArea->contentsMargins();
    // The minimum size adds both the layout's margins and the frame's own, so switching pages
    // never changes the dialog's size.
    m_pageArea->setMinimumSize(largest.grownBy(margins));
}

SetupDialog::~SetupDialog()
{
    // After done() the page pointers are null and nothing remains to apply. Otherwise the pages
    // are applied with bKeep false and then deleted.
    ApplyPages(false);
}

void SetupDialog::CreatePageList()
{
    auto* pList = new PageList(this);
    m_pageList = pList;
    pList->setObjectName(QStringLiteral("pageList"));
    pList->setAccessibleName(tr("Setup pages"));
    pList->setToolTip(tr("The pages of Setup: choose one to show it"));
    pList->setViewMode(QListView::IconMode);
    // Free placement so the entries stay where they are put; nothing can be dragged.
    pList->setMovement(QListView::Free);
    pList->setDragEnabled(false);
    pList->setDragDropMode(QAbstractItemView::NoDragDrop);
    pList->setSelectionMode(QAbstractItemView::SingleSelection);
    pList->setIconSize(QSize(32, 32));
    pList->setWrapping(false);
    pList->setFlow(QListView::TopToBottom);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setFixedWidth(kListWidth);
    pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const PageEntry& entry : kEntries) {
        auto* pItem = new QListWidgetItem(QIcon(QString::fromLatin1(entry.pszIcon)), tr(entry.pszText));
        pItem->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        pList->addItem(pItem);
    }
    // A name that a translation makes wider than the list widens the list instead
    // of being cut off.
    int nWidth = kListWidth;
    const int nMargins =
        2 * pList->frameWidth() + pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pList);
    for (int i = 0; i < static_cast<int>(kEntries.size()); ++i) {
        const QPoint pos = kEntries[static_cast<std::size_t>(i)].pos;
        pList->PlaceEntry(i, pos);
        const int nItemWidth = pList->sizeHintForIndex(pList->model()->index(i, 0)).width();
        // For example, with an item 70 px wide at x 18 and 18 px of frame and scroll-bar room, the
        // list becomes 106 px wide instead of 84.
        nWidth = std::max(nWidth, pos.x() + nItemWidth + nMargins);
    }
    pList->setFixedWidth(nWidth);
    // The viewport receives the mouse events; the list itself receives the keys.
    pList->viewport()->installEventFilter(this);
    pList->installEventFilter(this);
}

bool SetupDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Only the mouse chooses a page; moving the selection with the keys does not.
    if (pWatched == m_pageList->viewport() && pEvent->type() == QEvent::MouseButtonRelease) {
        // The release is not consumed, so the list still handles it as usual.
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pMouse->button() == Qt::LeftButton) {
            // A click beside the entries leaves none selected.
            if (!m_pageList->itemAt(pMouse->position().toPoint())) {
                m_pageList->clearSelection();
                m_pageList->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
            }
            ShowPageOfSelection();
        }
    }
    // A key that IsListChoiceKey accepts shows the page and is consumed, so the list never sees
    // it.
    if (IsListChoiceKey(m_pageList, pWatched, pEvent)) {
        ShowPageOfSelection();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void SetupDialog::ShowPageOfSelection()
{
    int nEntry = -1;
    const QList<QListWidgetItem*> selected = m_pageList->selectedItems();
    if (!selected.isEmpty())
        nEntry = m_pageList->row(selected.first());
    // The Goal entry shows whichever form of the goal page exists.
    QWidget* pGoal = m_goalsPage ? static_cast<QWidget*>(m_goalsPage) : static_cast<QWidget*>(m_goalsDatePage);
    QWidget* pShow = nullptr;
    switch (nEntry) {
    case ENTRY_FAMILY: pShow = m_familyPage; break;
    case ENTRY_GOAL: pShow = pGoal; break;
    case ENTRY_VENDORS: pShow = m_vendorsPage; break;
    default: break;
    }
    for (QWidget* pPage : {static_cast<QWidget*>(m_familyPage), pGoal, static_cast<QWidget*>(m_vendorsPage)}) {
        if (pPage && pPage != pShow)
            pPage->hide();
    }
    if (pShow)
        pShow->show();
}

// With bKeep true, each page keeps its edits. Each page is then deleted and its pointer cleared,
// so a second call does nothing.
void SetupDialog::ApplyPages(bool bKeep)
{
    // Family, the goal in either form, vendors.
    if (m_familyPage)
        m_familyPage->ApplyPage(bKeep);
    if (m_goalsPage)
        m_goalsPage->ApplyPage(bKeep);
    if (m_goalsDatePage)
        m_goalsDatePage->ApplyPage(bKeep);
    if (m_vendorsPage)
        m_vendorsPage->ApplyPage(bKeep);
    delete m_familyPage;
    delete m_goalsPage;
    delete m_goalsDatePage;
    delete m_vendorsPage;
    m_familyPage = nullptr;
    m_goalsPage = nullptr;
    m_goalsDatePage = nullptr;
    m_vendorsPage = nullptr;
}

void SetupDialog::done(int nResult)
{
    // The pages apply before the dialog closes. Only an Accepted result keeps their edits;
    // cancelling and closing the window reach this function with Rejected.
    ApplyPages(nResult == QDialog::Accepted);
    QDialog::done(nResult);
}

bool SetupDialog::SwallowPageKey(QKeyEvent* pEvent)
{
    // Accepts Return and Enter and reports them as handled; every other key returns false and is
    // left untouched.
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pEvent->accept(); return true;
    default: return false;
    }
}

bool SetupDialog::IsLeavingBox(const QEvent* pEvent)
{
    if (pEvent->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(pEvent)->reason();
    // Opening a popup or the window losing activation does not count as leaving the box, since the
    // focus comes back to the same box.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace provisio
