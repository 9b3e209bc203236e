// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FoodstuffForm.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "document/AisleFigures.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "model/Clock.h"
#include "model/Money.h"
#include "model/ShelfLife.h"
#include "reports/SpoilageForecast.h"
#include "storage/TextNumber.h"
#include "ui/PiePercent.h"
#include "ui/Prompts.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"
#include "ui/Resources.h"

namespace {

constexpr int kPurchaseRole = Qt::UserRole;

// A drop-down list that lets the form refill it just before it opens.
class DropDownChoice : public QComboBox {
public:
    explicit DropDownChoice(QWidget* pParent)
        : QComboBox(pParent)
    {
    }
    void SetDropDownHandler(std::function<void()> handler) { m_onDropDown = std::move(handler); }
    void showPopup() override
    {
        if (m_onDropDown)
            m_onDropDown();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_onDropDown;
};

QString Text(const std::string& str)
{
    return QString::fromStdString(str);
}

QString DollarText(std::uint64_t nCents, Money::Style style = Money::Style::SpacedDollar)
{
    return Text(Money::FromCents(nCents).Format(style));
}

QString PriorityText(std::int32_t nPriority)
{
    const std::string_view name = PriorityName(nPriority);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

int ClampPercent(std::uint64_t n)
{
    return static_cast<int>(std::min<std::uint64_t>(n, std::numeric_limits<int>::max()));
}

// A figure of the form: never narrower than "$ 00000.00", so that the figures line
// up whatever they hold, and never narrower than its text, so that no value the plan
// can hold loses digits.
class FigureLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return AtLeastUsualWidth(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return AtLeastUsualWidth(QLabel::minimumSizeHint()); }

private:
    QSize AtLeastUsualWidth(QSize size) const
    {
        size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("$ 00000.00"))));
        return size;
    }
};

QLabel* MakeValue(QWidget* pParent, const char* pszName)
{
    auto* pLabel = new FigureLabel(pParent);
    pLabel->setObjectName(QString::fromLatin1(pszName));
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pLabel;
}

} // namespace

FoodstuffForm::FoodstuffForm(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : QScrollArea(pParent)
    , m_pDoc(&doc)
    , m_prompts(prompts)
{
    EnsureProvisioResources();
    setObjectName(QStringLiteral("detailForm"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    CreateControls();
}

FoodstuffForm::~FoodstuffForm()
{
    DetachDocument();
}

void FoodstuffForm::CreateControls()
{
    m_pForm = new QWidget;
    m_pForm->setObjectName(QStringLiteral("formPage"));

    // ---- Title.
    m_pTitle = new QLabel(m_pForm);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setWordWrap(true);

    // ---- Detail.
    auto* pDetail = new QGroupBox(QStringLiteral("Detail"), m_pForm);
    pDetail->setObjectName(QStringLiteral("detailBox"));
    auto* pDetailGrid = new QGridLayout(pDetail);
    pDetailGrid->setColumnStretch(2, 1);
    m_pStorePicture = new QLabel(pDetail);
    m_pStorePicture->setPixmap(QIcon(QStringLiteral(":/images/store.png")).pixmap(16, 16));
    m_pStorePicture->setFixedSize(20, 20);
    m_pStorePicture->setAlignment(Qt::AlignCenter);
    auto* pAisleChoice = new DropDownChoice(pDetail);
    pAisleChoice->SetDropDownHandler([this] { OnAisleDropDown(); });
    m_pAisleChoice = pAisleChoice;
    m_pAisleChoice->setObjectName(QStringLiteral("aisleChoice"));
    static const char* const kCarts[3] = {":/images/cart_red.png", ":/images/cart_yellow.png",
                                          ":/images/cart_green.png"};
    for (int i = 0; i < 3; ++i) {
        m_pPriorityPictures[i] = new QLabel(pDetail);
        m_pPriorityPictures[i]->setObjectName(QStringLiteral("priorityPicture%1").arg(i));
        m_pPriorityPictures[i]->setPixmap(QIcon(QString::fromLatin1(kCarts[i])).pixmap(16, 16));
        m_pPriorityPictures[i]->setFixedSize(20, 20);
        m_pPriorityPictures[i]->setAlignment(Qt::AlignCenter);
        m_pPriorityPictures[i]->hide();
        pDetailGrid->addWidget(m_pPriorityPictures[i], 1, 0);
    }
    auto* pPriorityChoice = new DropDownChoice(pDetail);
    pPriorityChoice->SetDropDownHandler([this] { OnPriorityDropDown(); });
    m_pPriorityChoice = pPriorityChoice;
    m_pPriorityChoice->setObjectName(QStringLiteral("priorityChoice"));
    m_pShelfLife = new QLineEdit(pDetail);
    m_pShelfLife->setObjectName(QStringLiteral("shelfLife"));
    m_pUnitCost = new QLineEdit(pDetail);
    m_pUnitCost->setObjectName(QStringLiteral("unitCost"));
    const int nShortBox = m_pShelfLife->fontMetrics().horizontalAdvance(QStringLiteral("000 month(s)")) + 16;
    m_pShelfLife->setFixedWidth(nShortBox);
    m_pUnitCost->setFixedWidth(nShortBox);
    pDetailGrid->addWidget(m_pStorePicture, 0, 0);
    pDetailGrid->addWidget(new QLabel(QStringLiteral("Aisle:"), pDetail), 0, 1);
    pDetailGrid->addWidget(m_pAisleChoice, 0, 2);
    pDetailGrid->addWidget(new QLabel(QStringLiteral("Priority:"), pDetail), 1, 1);
    pDetailGrid->addWidget(m_pPriorityChoice, 1, 2);
    pDetailGrid->addWidget(new QLabel(QStringLiteral("Shelf Life:"), pDetail), 2, 1);
    pDetailGrid->addWidget(m_pShelfLife, 2, 2, Qt::AlignLeft);
    pDetailGrid->addWidget(new QLabel(QStringLiteral("Unit Cost:"), pDetail), 3, 1);
    pDetailGrid->addWidget(m_pUnitCost, 3, 2, Qt::AlignLeft);
    pDetailGrid->setRowStretch(4, 1);

    // ---- Cost.
    auto* pCost = new QGroupBox(QStringLiteral("Cost"), m_pForm);
    pCost->setObjectName(QStringLiteral("costBox"));
    auto* pCostGrid = new QGridLayout(pCost);
    pCostGrid->setColumnStretch(1, 1);
    m_pBalanceLabel = new QLabel(QStringLiteral("Item (or Aisle) Balance:"), pCost);
    m_pBalanceLabel->setObjectName(QStringLiteral("balanceLabel"));
    m_pBalance = MakeValue(pCost, "balance");
    m_pGoalBalance = MakeValue(pCost, "goalBalance");
    auto* pVendorChoice = new DropDownChoice(pCost);
    pVendorChoice->SetDropDownHandler([this] { OnVendorDropDown(); });
    m_pVendorChoice = pVendorChoice;
    m_pVendorChoice->setObjectName(QStringLiteral("vendorChoice"));
    m_pVendorChoice->setEditable(true);
    m_pVendorChoice->setInsertPolicy(QComboBox::NoInsert);
    m_pVendorChoice->setMinimumContentsLength(14);
    m_pGoalDate = MakeValue(pCost, "goalDate");
    pCostGrid->addWidget(m_pBalanceLabel, 0, 0);
    pCostGrid->addWidget(m_pBalance, 0, 1);
    pCostGrid->addWidget(new QLabel(QStringLiteral("Goal Balance:"), pCost), 1, 0);
    pCostGrid->addWidget(m_pGoalBalance, 1, 1);
    pCostGrid->addWidget(new QLabel(QStringLiteral("Vendor:"), pCost), 2, 0);
    pCostGrid->addWidget(m_pVendorChoice, 2, 1);
    pCostGrid->addWidget(new QLabel(QStringLiteral("Goal Date:"), pCost), 3, 0);
    pCostGrid->addWidget(m_pGoalDate, 3, 1);
    pCostGrid->setRowStretch(4, 1);

    // ---- Pantry: the sentence "Store: [qty] [unit] per [time] for [group]".
    auto* pPantry = new QGroupBox(QStringLiteral("Pantry"), m_pForm);
    pPantry->setObjectName(QStringLiteral("pantryBox"));
    m_pQuantity = new QLineEdit(pPantry);
    m_pQuantity->setObjectName(QStringLiteral("quantity"));
    m_pQuantity->setAlignment(Qt::AlignCenter);
    m_pQuantity->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pQuantity));
    m_pQuantity->setFixedWidth(m_pQuantity->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    m_pUnit = new QLineEdit(pPantry);
    m_pUnit->setObjectName(QStringLiteral("unit"));
    m_pUnit->setAlignment(Qt::AlignCenter);
    m_pUnit->setFixedWidth(m_pUnit->fontMetrics().horizontalAdvance(QStringLiteral("Pounds (lb)")) + 16);
    m_pTimeChoice = new QComboBox(pPantry);
    m_pTimeChoice->setObjectName(QStringLiteral("timeChoice"));
    for (std::int32_t nTime = 0; nTime < kTimeUnitCount; ++nTime) {
        const std::string_view name = TimeUnitName(nTime);
        m_pTimeChoice->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    auto* pGroupChoice = new DropDownChoice(pPantry);
    pGroupChoice->SetDropDownHandler([this] { OnGroupDropDown(); });
    m_pGroupChoice = pGroupChoice;
    m_pGroupChoice->setObjectName(QStringLiteral("groupChoice"));
    m_pGroupChoice->setMaxVisibleItems(12);
    m_pGroupChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pGroupChoice->setMinimumContentsLength(18);

    auto* pSentence = new QGridLayout;
    pSentence->setHorizontalSpacing(6);
    pSentence->setVerticalSpacing(0);
    auto MakeHint = [pPantry](const QString& str) {
        auto* pHint = new QLabel(str, pPantry);
        QFont font = pHint->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        pHint->setFont(font);
        pHint->setForegroundRole(QPalette::PlaceholderText);
        pHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return pHint;
    };
    pSentence->addWidget(new QLabel(QStringLiteral("Store:"), pPantry), 0, 0);
    pSentence->addWidget(m_pQuantity, 0, 1);
    pSentence->addWidget(MakeHint(QStringLiteral("(Qty)")), 1, 1);
    pSentence->addWidget(m_pUnit, 0, 2);
    pSentence->addWidget(MakeHint(QStringLiteral("(Unit)")), 1, 2);
    pSentence->addWidget(new QLabel(QStringLiteral("per"), pPantry), 0, 3);
    pSentence->addWidget(m_pTimeChoice, 0, 4);
    pSentence->addWidget(new QLabel(QStringLiteral("for"), pPantry), 0, 5);
    pSentence->addWidget(m_pGroupChoice, 0, 6);
    pSentence->setColumnStretch(7, 1);

    auto* pButtons = new QVBoxLayout;
    m_pPurchaseButton = new QPushButton(QStringLiteral("&Purchase"), pPantry);
    m_pPurchaseButton->setObjectName(QStringLiteral("purchaseButton"));
    m_pEditButton = new QPushButton(QStringLiteral("Edit"), pPantry);
    m_pEditButton->setObjectName(QStringLiteral("editButton"));
    m_pDeleteButton = new QPushButton(QStringLiteral("Delete"), pPantry);
    m_pDeleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_pUseButton = new QPushButton(QStringLiteral("&Use"), pPantry);
    m_pUseButton->setObjectName(QStringLiteral("useButton"));
    for (QPushButton* pButton : {m_pPurchaseButton, m_pEditButton, m_pDeleteButton, m_pUseButton}) {
        pButton->setAutoDefault(false);
        pButtons->addWidget(pButton);
    }
    pButtons->addStretch(1);

    m_pPurchaseList = new QTableWidget(0, 3, pPantry);
    m_pPurchaseList->setObjectName(QStringLiteral("purchaseList"));
    m_pPurchaseList->setHorizontalHeaderLabels({QStringLiteral("Purchased"), QStringLiteral("Expires"), QStringLiteral("Qty")});
    m_pPurchaseList->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    m_pPurchaseList->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    m_pPurchaseList->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPurchaseList->verticalHeader()->hide();
    m_pPurchaseList->horizontalHeader()->setSectionsClickable(false);
    m_pPurchaseList->horizontalHeader()->setHighlightSections(false);
    m_pPurchaseList->horizontalHeader()->setStretchLastSection(false);
    m_pPurchaseList->setSortingEnabled(false);
    m_pPurchaseList->setShowGrid(true);
    m_pPurchaseList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pPurchaseList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pPurchaseList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pPurchaseList->setWordWrap(false);
    m_pPurchaseList->verticalHeader()->setDefaultSectionSize(m_pPurchaseList->fontMetrics().height() + 6);
    {
        // Column widths: 74, 74 and 38 pixels, widened where the header text needs it.
        const QFontMetrics fm = m_pPurchaseList->horizontalHeader()->fontMetrics();
        const int nDateWidth = std::max(74, fm.horizontalAdvance(QStringLiteral("12/31/2000")) + 16);
        const int nQtyWidth = std::max(38, fm.horizontalAdvance(QStringLiteral("00000")) + 16);
        m_pPurchaseList->setColumnWidth(0, nDateWidth);
        m_pPurchaseList->setColumnWidth(1, nDateWidth);
        m_pPurchaseList->setColumnWidth(2, nQtyWidth);
        const int nFrame = 2 * m_pPurchaseList->frameWidth() +
                           m_pPurchaseList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pPurchaseList);
        m_pPurchaseList->setFixedWidth(2 * nDateWidth + nQtyWidth + nFrame + 2);
    }
    // The selected row stays visible while the focus is elsewhere.
    QPalette pal = m_pPurchaseList->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    m_pPurchaseList->setPalette(pal);
    m_pPurchaseList->setMinimumHeight(130);

    auto* pFigures = new QGridLayout;
    m_pRequired = MakeValue(pPantry, "totalRequired");
    m_pPurchased = MakeValue(pPantry, "totalPurchased");
    m_pLacking = MakeValue(pPantry, "lacking");
    pFigures->addWidget(new QLabel(QStringLiteral("Total Required:"), pPantry), 0, 0);
    pFigures->addWidget(m_pRequired, 0, 1);
    pFigures->addWidget(new QLabel(QStringLiteral("Total purchased:"), pPantry), 1, 0);
    pFigures->addWidget(m_pPurchased, 1, 1);
    pFigures->addWidget(new QLabel(QStringLiteral("Lacking:"), pPantry), 2, 0);
    pFigures->addWidget(m_pLacking, 2, 1);
    m_pSpoilsLabel = new QLabel(QStringLiteral("Spoils before use:"), pPantry);
    m_pSpoils = MakeValue(pPantry, "spoilsBeforeUse");
    pFigures->addWidget(m_pSpoilsLabel, 3, 0);
    pFigures->addWidget(m_pSpoils, 3, 1);
    pFigures->setRowStretch(4, 1);

    m_pPie = new PiePercent(pPantry);
    m_pPie->setMinimumSize(220, 220);
    m_pPie->setMaximumSize(300, 260);

    m_pFiguresRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_pFiguresRow->addLayout(pFigures);
    m_pFiguresRow->addSpacing(8);
    m_pFiguresRow->addWidget(m_pPie, 1, Qt::AlignTop);
    m_pFiguresRow->addStretch(0);
    auto* pLower = new QHBoxLayout;
    pLower->addLayout(pButtons);
    pLower->addWidget(m_pPurchaseList);
    pLower->addSpacing(8);
    pLower->addLayout(m_pFiguresRow, 1);

    auto* pPantryLayout = new QVBoxLayout(pPantry);
    pPantryLayout->addLayout(pSentence);
    pPantryLayout->addSpacing(4);
    pPantryLayout->addLayout(pLower, 1);

    // ---- The page.
    m_pTopRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_pTopRow->addWidget(pDetail, 1);
    m_pTopRow->addWidget(pCost, 1);
    auto* pPage = new QVBoxLayout(m_pForm);
    pPage->setContentsMargins(12, 10, 12, 10);
    pPage->addWidget(m_pTitle);
    pPage->addLayout(m_pTopRow);
    pPage->addWidget(pPantry, 1);
    setWidget(m_pForm);
    // Narrower than the form needs side by side, it stacks instead (see resizeEvent).
    m_nWideWidth = m_pForm->minimumSizeHint().width();

    // Keyboard order: the Detail box, the Pantry sentence, its buttons and list, the vendor.
    QWidget* const order[] = {m_pAisleChoice, m_pPriorityChoice, m_pShelfLife, m_pUnitCost,
                              m_pQuantity, m_pUnit, m_pTimeChoice, m_pGroupChoice,
                              m_pPurchaseButton, m_pEditButton, m_pDeleteButton, m_pUseButton,
                              m_pPurchaseList, m_pVendorChoice};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    for (QObject* pWatched : {static_cast<QObject*>(m_pShelfLife), static_cast<QObject*>(m_pUnit),
                              static_cast<QObject*>(m_pQuantity), static_cast<QObject*>(m_pUnitCost),
                              static_cast<QObject*>(m_pVendorChoice),
                              static_cast<QObject*>(m_pVendorChoice->lineEdit())})
        pWatched->installEventFilter(this);

    connect(m_pTimeChoice, &QComboBox::activated, this, &FoodstuffForm::OnTimeSelected);
    connect(m_pGroupChoice, &QComboBox::activated, this, &FoodstuffForm::OnGroupSelected);
    connect(m_pAisleChoice, &QComboBox::activated, this, &FoodstuffForm::OnAisleSelected);
    connect(m_pPriorityChoice, &QComboBox::activated, this, &FoodstuffForm::OnPrioritySelected);
    connect(m_pVendorChoice, &QComboBox::activated, this, &FoodstuffForm::OnVendorSelected);
    connect(m_pPurchaseButton, &QPushButton::clicked, this, &FoodstuffForm::OnPurchase);
    connect(m_pEditButton, &QPushButton::clicked, this, &FoodstuffForm::OnEditPurchase);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &FoodstuffForm::OnDeletePurchase);
    connect(m_pUseButton, &QPushButton::clicked, this, &FoodstuffForm::OnUse);
    connect(m_pPurchaseList, &QTableWidget::itemSelectionChanged, this, &FoodstuffForm::OnPurchaseSelectionChanged);
    connect(m_pPurchaseList, &QTableWidget::itemDoubleClicked, this, [this] { OnEditPurchase(); });
}

void FoodstuffForm::SetNarrow(bool bNarrow)
{
    if (bNarrow == m_bNarrow)
        return;
    m_bNarrow = bNarrow;
    // The Cost box goes under the Detail box, the pie under the figures.
    m_pTopRow->setDirection(bNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_pFiguresRow->setDirection(bNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_pFiguresRow->setAlignment(m_pPie, bNarrow ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignTop);
}

void FoodstuffForm::resizeEvent(QResizeEvent* pEvent)
{
    QScrollArea::resizeEvent(pEvent);
    // Side by side when the pane (less a scroll bar it may need) holds the form so.
    int nWidth = viewport()->width();
    if (verticalScrollBar()->isVisible())
        nWidth += verticalScrollBar()->width();
    SetNarrow(nWidth < m_nWideWidth);
}

void FoodstuffForm::TakeFocus()
{
    auto Takes = [](const QWidget* pControl) {
        return pControl && pControl->isEnabled() && pControl->isVisibleTo(pControl->window()) &&
               (pControl->focusPolicy() & Qt::TabFocus);
    };
    QWidget* pTarget = m_pForm->focusWidget();
    if (!Takes(pTarget) || !m_pForm->isAncestorOf(pTarget)) {
        pTarget = nullptr;
        for (QWidget* p = m_pForm->nextInFocusChain(); p && p != m_pForm && !pTarget; p = p->nextInFocusChain())
            if (m_pForm->isAncestorOf(p) && Takes(p))
                pTarget = p;
    }
    // A focus that arrives from the keyboard is drawn (the style shows the focus of
    // a control only once the keyboard has moved it).
    if (pTarget) {
        ensureWidgetVisible(pTarget);
        pTarget->setFocus(Qt::ShortcutFocusReason);
    } else {
        // Nothing is shown to work on; the pane itself holds the focus.
        setFocus(Qt::ShortcutFocusReason);
    }
}

void FoodstuffForm::DetachDocument()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
    m_pDoc = nullptr;
    m_bInitialized = false;
    m_pAisle = nullptr;
    m_pFoodstuff = nullptr;
    m_pPantryItem = nullptr;
}

void FoodstuffForm::OnInitialUpdate()
{
    if (!m_pDoc)
        return;
    QFont font(QStringLiteral("Arial Black"), 12);
    font.setWeight(QFont::Black);
    m_pTitle->setFont(font);
    m_pDoc->AddView(this);
    m_bInitialized = true;
    m_pAisle = nullptr;
    m_pFoodstuff = nullptr;
    m_pPantryItem = nullptr;
    Refresh();
}

void FoodstuffForm::OnUpdate(DocumentView* pSender, const UpdateHint* pHint)
{
    if (!m_pDoc)
        return;
    if (!pHint) {
        viewport()->update();
        return;
    }
    if (pHint->m_nType != HintType::Select) {
        // Undo and Redo move a foodstuff back or take its pantry item away: find
        // both again before showing them.
        if (m_pFoodstuff) {
            m_pAisle = m_pDoc->GetMarket().FindAisleOfFoodstuff(m_pFoodstuff);
            m_pPantryItem = m_pDoc->GetPantry().Find(m_pFoodstuff->m_nID);
        }
        Refresh();
        return;
    }
    // A selection made in another window reaches this form only through the tree
    // beside it, which selects the same node and broadcasts again.
    if (pSender) {
        auto* pSenderWidget = dynamic_cast<QWidget*>(pSender);
        if (!pSenderWidget || pSenderWidget->parentWidget() != parentWidget()) {
            Refresh();
            return;
        }
    }
    Market& market = m_pDoc->GetMarket();
    m_pAisle = nullptr;
    m_pFoodstuff = nullptr;
    if (pHint->m_nID == 0)
        m_pAisle = market.FindAisle(0);
    else
        market.FindById(pHint->m_nID, m_pAisle, m_pFoodstuff);
    // An aisle that shares its identifier with a foodstuff has no purchases.
    m_pPantryItem = m_pFoodstuff ? m_pDoc->GetPantry().Find(pHint->m_nID) : nullptr;
    Refresh();
}

void FoodstuffForm::LetGo(const Aisle* pAisle, const Foodstuff* pFoodstuff)
{
    const bool bHeld = (pAisle && m_pAisle == pAisle) || (pFoodstuff && m_pFoodstuff == pFoodstuff);
    if (!bHeld)
        return;
    m_pAisle = nullptr;
    m_pFoodstuff = nullptr;
    m_pPantryItem = nullptr;
    Refresh();
}

bool FoodstuffForm::Quiet() const
{
    return !m_bInitialized || m_bRefreshing || !m_pDoc;
}

// ---- Filling the form.

void FoodstuffForm::Refresh()
{
    if (!m_bInitialized)
        return;
    const bool bWasRefreshing = m_bRefreshing;
    m_bRefreshing = true;
    m_pEditButton->setEnabled(false);
    m_pDeleteButton->setEnabled(false);
    const bool bFoodstuff = m_pFoodstuff != nullptr;
    for (QWidget* pControl : {static_cast<QWidget*>(m_pUnit), static_cast<QWidget*>(m_pShelfLife),
                              static_cast<QWidget*>(m_pQuantity), static_cast<QWidget*>(m_pTimeChoice),
                              static_cast<QWidget*>(m_pGroupChoice), static_cast<QWidget*>(m_pAisleChoice),
                              static_cast<QWidget*>(m_pPriorityChoice), static_cast<QWidget*>(m_pUnitCost),
                              static_cast<QWidget*>(m_pVendorChoice), static_cast<QWidget*>(m_pPurchaseList),
                              static_cast<QWidget*>(m_pPurchaseButton), static_cast<QWidget*>(m_pEditButton),
                              static_cast<QWidget*>(m_pDeleteButton), static_cast<QWidget*>(m_pUseButton)})
        pControl->setEnabled(bFoodstuff);
    if (m_pFoodstuff)
        ShowFoodstuff();
    else if (m_pAisle)
        ShowAisle();
    else
        ShowNothing();
    m_bRefreshing = bWasRefreshing;
}

void FoodstuffForm::ShowFoodstuff()
{
    const Foodstuff& food = *m_pFoodstuff;
    m_pBalanceLabel->setText(QStringLiteral("Item Balance:"));
    m_pTitle->setText(Text(food.m_strName));
    m_pUnit->setText(Text(food.m_strUnit));
    // A box being typed in keeps the form it shows while it has the focus.
    if (m_pShelfLife->hasFocus() && food.m_nShelfLife == 0)
        m_pShelfLife->setText(QStringLiteral("0"));
    else
        m_pShelfLife->setText(Text(FormatShelfLife(food.m_nShelfLife)));
    m_pQuantity->setText(QString::number(food.m_nQuantity));
    m_pTimeChoice->setCurrentIndex(food.m_nTime >= 0 && food.m_nTime < m_pTimeChoice->count() ? food.m_nTime : -1);

    m_pGroupChoice->clear();
    for (const auto& [id, strName] : m_pDoc->GetFamily().GetGroupChoices())
        m_pGroupChoice->addItem(Text(strName), id);
    m_pGroupChoice->setCurrentIndex(m_pGroupChoice->findData(food.m_nGroup));

    if (m_pUnitCost->hasFocus()) {
        m_strCostOnFocus = DollarText(food.m_nCost, Money::Style::Plain);
        m_pUnitCost->setText(m_strCostOnFocus);
    } else {
        m_pUnitCost->setText(DollarText(food.m_nCost));
    }

    m_pAisleChoice->clear();
    if (m_pAisle) {
        m_pAisleChoice->addItem(m_pAisle->m_strName.empty() ? QStringLiteral(" <none>") : Text(m_pAisle->m_strName),
                                m_pAisle->m_nID);
        m_pAisleChoice->setCurrentIndex(0);
    }

    m_pPriorityChoice->clear();
    m_pPriorityChoice->addItem(PriorityText(food.m_nPriority), food.m_nPriority);
    m_pPriorityChoice->setCurrentIndex(0);
    ShowPriorityPicture(food.m_nPriority);

    m_pVendorChoice->setEditText(Text(food.m_strVendor));

    FillPurchaseList();
    RefreshBalances();
}

void FoodstuffForm::ShowAisle()
{
    m_pBalanceLabel->setText(QStringLiteral("Aisle Balance:"));
    m_pTitle->setText(Text(m_pAisle->m_strName));
    for (QLineEdit* pBox : {m_pUnit, m_pShelfLife, m_pQuantity, m_pUnitCost})
        pBox->clear();
    m_pVendorChoice->setEditText(QString());
    m_pLacking->clear();
    m_pGroupChoice->clear();
    m_pAisleChoice->clear();
    m_pTimeChoice->setCurrentIndex(-1);
    m_pPriorityChoice->setCurrentIndex(-1);
    m_pPurchaseList->setRowCount(0);
    ShowPriorityPicture(0);

    // Only foodstuffs that are shown and have a requirement count.
    const AisleFigures figures = AisleFigures::Of(*m_pDoc, *m_pAisle);
    const int nPercent = ClampPercent(figures.m_nPercent);
    m_pRequired->setText(QString::number(figures.m_nCounted));
    m_pPurchased->setText(QStringLiteral("%1 %").arg(nPercent));
    m_pPie->GetPercentText()->setText(QStringLiteral("%1 %").arg(nPercent));
    m_nPercent = nPercent;
    m_pBalance->setText(DollarText(figures.m_nLackingValue));
    RefreshBalances();
    m_pPie->SetPercent(m_nPercent);
}

void FoodstuffForm::ShowNothing()
{
    m_pBalanceLabel->setText(QStringLiteral("Balance:"));
    m_pTitle->clear();
    for (QLineEdit* pBox : {m_pUnit, m_pShelfLife, m_pQuantity, m_pUnitCost})
        pBox->clear();
    m_pVendorChoice->setEditText(QString());
    for (QLabel* pValue : {m_pRequired, m_pPurchased, m_pLacking, m_pBalance})
        pValue->clear();
    m_pPie->GetPercentText()->clear();
    m_pGroupChoice->clear();
    m_pAisleChoice->clear();
    m_pPriorityChoice->clear();
    m_pTimeChoice->setCurrentIndex(-1);
    m_pPurchaseList->setRowCount(0);
    ShowPriorityPicture(0);
    m_nPercent = -1;
    RefreshBalances();
    m_pPie->SetPercent(m_nPercent);
}

void FoodstuffForm::ShowPriorityPicture(std::int32_t nPriority)
{
    const int nShown = nPriority == Foodstuff::PRIORITY_SURVIVAL   ? 0
                       : nPriority == Foodstuff::PRIORITY_STANDARD ? 1
                       : nPriority == Foodstuff::PRIORITY_LUXURY   ? 2
                                                                     : -1;
    for (int i = 0; i < 3; ++i)
        m_pPriorityPictures[i]->setVisible(i == nShown);
}

void FoodstuffForm::RefreshBalances()
{
    if (!m_pDoc)
        return;
    const Goal& goal = m_pDoc->GetGoal();
    if (goal.m_nInterval >= 0 && goal.m_nInterval < Goal::kIntervalCount)
        m_strInterval = std::string(GoalIntervalName(goal.m_nInterval));
    m_pGoalDate->setText(Text(goal.m_dtHaveBy.Format() + " (" + m_strInterval + ")"));
    m_pGoalBalance->setText(DollarText(m_pDoc->GetLackingCost(-1)));
    // Shown only for a foodstuff that would lose some of its stock.
    const std::uint64_t nSpoiled = m_pFoodstuff ? SpoilageForecast::SpoiledQuantity(*m_pDoc, *m_pFoodstuff) : 0;
    m_pSpoils->setText(nSpoiled ? QString::number(nSpoiled) : QString());
    m_pSpoilsLabel->setVisible(nSpoiled != 0);
    m_pSpoils->setVisible(nSpoiled != 0);
    if (!m_pFoodstuff)
        return;
    const FoodstuffFigures figures = m_pDoc->GetFoodstuffFigures(m_pFoodstuff->m_nID);
    m_pRequired->setText(QString::number(figures.m_nRequired));
    m_pPurchased->setText(QString::number(figures.m_nHave));
    m_pLacking->setText(QString::number(figures.m_nLacking));
    m_pBalance->setText(DollarText(figures.m_nLackingValue));
    m_nPercent = ClampPercent(figures.PercentComplete());
    m_pPie->GetPercentText()->setText(QStringLiteral("%1 %").arg(m_nPercent));
    m_pPie->SetPercent(m_nPercent);
}

void FoodstuffForm::UpdateFigures()
{
    RefreshBalances();
}

void FoodstuffForm::FillPurchaseList()
{
    m_pEditButton->setEnabled(false);
    m_pDeleteButton->setEnabled(false);
    m_pPurchaseList->setRowCount(0);
    if (!m_pPantryItem)
        return;
    // Each purchase goes before the first row not bought earlier than it: oldest
    // first, and purchases of one date in reverse list order.
    std::vector<const Purchase*> rows;
    for (std::size_t i = 0; i < m_pPantryItem->GetPurchaseCount(); ++i) {
        const Purchase* pPurchase = m_pPantryItem->GetPurchaseAt(i);
        const auto at = std::find_if(rows.begin(), rows.end(), [pPurchase](const Purchase* pRow) {
            return !(pRow->m_dtPurchased < pPurchase->m_dtPurchased);
        });
        rows.insert(at, pPurchase);
    }
    m_pPurchaseList->setRowCount(static_cast<int>(rows.size()));
    for (int nRow = 0; nRow < static_cast<int>(rows.size()); ++nRow) {
        const Purchase* pPurchase = rows[static_cast<std::size_t>(nRow)];
        auto* pPurchased = new QTableWidgetItem(Text(pPurchase->m_dtPurchased.Format()));
        pPurchased->setTextAlignment(Qt::AlignCenter);
        pPurchased->setData(kPurchaseRole, QVariant::fromValue(reinterpret_cast<quintptr>(pPurchase)));
        auto* pExpires = new QTableWidgetItem(pPurchase->m_dtExpires.IsNull() ? QString()
                                                                              : Text(pPurchase->m_dtExpires.Format()));
        pExpires->setTextAlignment(Qt::AlignCenter);
        auto* pQuantity = new QTableWidgetItem(QString::number(pPurchase->m_nQuantity));
        pQuantity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pPurchaseList->setItem(nRow, 0, pPurchased);
        m_pPurchaseList->setItem(nRow, 1, pExpires);
        m_pPurchaseList->setItem(nRow, 2, pQuantity);
    }
    m_pPurchaseList->clearSelection();
}

Purchase* FoodstuffForm::SelectedPurchase() const
{
    if (!m_pPantryItem)
        return nullptr;
    const QList<QTableWidgetItem*> selected = m_pPurchaseList->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const QTableWidgetItem* pFirst = m_pPurchaseList->item(selected.front()->row(), 0);
    if (!pFirst)
        return nullptr;
    auto* pPurchase = reinterpret_cast<Purchase*>(pFirst->data(kPurchaseRole).value<quintptr>());
    return HoldsPurchase(pPurchase) ? pPurchase : nullptr;
}

bool FoodstuffForm::HoldsPurchase(const Purchase* pPurchase) const
{
    // Compared by address only: a row can outlive its purchase (used up elsewhere).
    for (std::size_t i = 0; m_pPantryItem && i < m_pPantryItem->GetPurchaseCount(); ++i)
        if (m_pPantryItem->GetPurchaseAt(i) == pPurchase)
            return true;
    return false;
}

PlanEditor& FoodstuffForm::Editor() const
{
    return m_pDoc->GetEditor();
}

// ---- Field edits.

bool FoodstuffForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(pEvent)->reason() != Qt::PopupFocusReason && !Quiet() && m_pFoodstuff) {
        const bool bIn = type == QEvent::FocusIn;
        if (pWatched == m_pShelfLife)
            bIn ? OnShelfLifeFocusIn() : OnShelfLifeFocusOut();
        else if (pWatched == m_pUnitCost)
            bIn ? OnCostFocusIn() : OnCostFocusOut();
        else if (!bIn && pWatched == m_pUnit)
            OnUnitFocusOut();
        else if (!bIn && pWatched == m_pQuantity)
            OnQuantityFocusOut();
        else if (!bIn && (pWatched == m_pVendorChoice || pWatched == m_pVendorChoice->lineEdit()))
            OnVendorFocusOut();
    }
    return QScrollArea::eventFilter(pWatched, pEvent);
}

bool FoodstuffForm::CommitPendingEdits()
{
    QWidget* pFocus = QApplication::focusWidget();
    if (Quiet() || !m_pFoodstuff || !pFocus)
        return true;
    // Leaving and re-entering: the box keeps the focus and its editing form, so the
    // person can go on typing where they were.
    if (pFocus == m_pShelfLife) {
        OnShelfLifeFocusOut();
        if (m_pFoodstuff)
            OnShelfLifeFocusIn();
    } else if (pFocus == m_pUnitCost) {
        OnCostFocusOut();
        if (m_pFoodstuff)
            OnCostFocusIn();
    } else if (pFocus == m_pUnit) {
        OnUnitFocusOut();
    } else if (pFocus == m_pQuantity) {
        OnQuantityFocusOut();
    } else if (pFocus == m_pVendorChoice || m_pVendorChoice->isAncestorOf(pFocus)) {
        StoreVendorText();
    }
    return true;
}

void FoodstuffForm::OnShelfLifeFocusIn()
{
    if (m_pFoodstuff->m_nShelfLife == 0)
        m_pShelfLife->setText(QStringLiteral("0"));
}

void FoodstuffForm::OnShelfLifeFocusOut()
{
    const std::int32_t nMonths = ParseShelfLife(m_pShelfLife->text().toStdString());
    m_pShelfLife->setText(Text(FormatShelfLife(nMonths)));
    Editor().SetShelfLife(this, m_pFoodstuff->m_nID, nMonths);
}

void FoodstuffForm::OnUnitFocusOut()
{
    Editor().SetUnit(this, m_pFoodstuff->m_nID, m_pUnit->text().toStdString());
}

void FoodstuffForm::OnQuantityFocusOut()
{
    const std::uint32_t n = TextToCount(m_pQuantity->text().toStdString());
    m_pQuantity->setText(QString::number(n));
    if (Editor().SetQuantity(this, m_pFoodstuff->m_nID, n))
        UpdateFigures();
}

void FoodstuffForm::OnCostFocusIn()
{
    m_strCostOnFocus = DollarText(m_pFoodstuff->m_nCost, Money::Style::Plain);
    m_pUnitCost->setText(m_strCostOnFocus);
}

void FoodstuffForm::OnCostFocusOut()
{
    const QString strText = m_pUnitCost->text();
    const std::uint32_t nCents = Money::FromText(strText.toStdString()).StoredCents();
    if (strText == m_strCostOnFocus) {
        m_pUnitCost->setText(DollarText(m_pFoodstuff->m_nCost));
        return;
    }
    m_pUnitCost->setText(DollarText(nCents));
    if (Editor().SetUnitCost(this, m_pFoodstuff->m_nID, nCents))
        UpdateFigures();
}

void FoodstuffForm::OnTimeSelected(int nIndex)
{
    if (Quiet() || !m_pFoodstuff || nIndex < 0)
        return;
    if (Editor().SetTimeUnit(this, m_pFoodstuff->m_nID, nIndex))
        UpdateFigures();
}

void FoodstuffForm::OnGroupDropDown()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    m_pGroupChoice->clear();
    for (const auto& [id, strName] : m_pDoc->GetFamily().GetGroupChoices())
        m_pGroupChoice->addItem(Text(strName), id);
    m_pGroupChoice->setCurrentIndex(m_pGroupChoice->findData(m_pFoodstuff->m_nGroup));
}

void FoodstuffForm::OnGroupSelected(int nIndex)
{
    if (Quiet() || !m_pFoodstuff || nIndex < 0)
        return;
    if (Editor().SetGroup(this, m_pFoodstuff->m_nID, m_pGroupChoice->itemData(nIndex).toInt()))
        UpdateFigures();
}

void FoodstuffForm::OnAisleDropDown()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    struct Entry {
        QString strName;
        std::int32_t nID;
    };
    std::vector<Entry> entries;
    entries.push_back({QStringLiteral(" <none>"), 0});
    const Market& market = m_pDoc->GetMarket();
    for (std::int32_t i = 0; const Aisle* pAisle = market.GetAisleAt(i); ++i)
        if (!pAisle->m_strName.empty())
            entries.push_back({Text(pAisle->m_strName), pAisle->m_nID});
    // The list keeps its entries in alphabetical order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return QString::compare(a.strName, b.strName, Qt::CaseInsensitive) < 0;
    });
    const std::int32_t nCurrent = m_pAisle ? m_pAisle->m_nID : 0;
    m_pAisleChoice->clear();
    for (const Entry& entry : entries)
        m_pAisleChoice->addItem(entry.strName, entry.nID);
    m_pAisleChoice->setCurrentIndex(m_pAisleChoice->findData(nCurrent));
}

void FoodstuffForm::OnAisleSelected(int nIndex)
{
    if (Quiet() || !m_pFoodstuff || nIndex < 0)
        return;
    const std::int32_t nAisle = m_pAisleChoice->itemData(nIndex).toInt();
    if (m_pAisle && nAisle == m_pAisle->m_nID)
        return;
    Foodstuff* pFood = m_pFoodstuff;
    if (!Editor().MoveFoodstuff(this, pFood->m_nID, nAisle))
        return;
    if (m_pFoodstuff == pFood)
        m_pAisle = m_pDoc->GetMarket().FindAisle(nAisle);
    UpdateFigures();
}

void FoodstuffForm::OnPriorityDropDown()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    const std::int32_t nShown = m_pDoc->GetShownPriorities();
    m_pPriorityChoice->clear();
    for (std::int32_t nPriority : {Foodstuff::PRIORITY_SURVIVAL, Foodstuff::PRIORITY_STANDARD,
                                   Foodstuff::PRIORITY_LUXURY})
        if (nShown & nPriority)
            m_pPriorityChoice->addItem(PriorityText(nPriority), nPriority);
    m_pPriorityChoice->setCurrentIndex(m_pPriorityChoice->findData(m_pFoodstuff->m_nPriority));
}

void FoodstuffForm::OnPrioritySelected(int nIndex)
{
    if (Quiet() || !m_pFoodstuff || nIndex < 0)
        return;
    const std::int32_t nPriority = m_pPriorityChoice->itemData(nIndex).toInt();
    if (!Editor().SetPriority(this, m_pFoodstuff->m_nID, nPriority))
        return;
    UpdateFigures();
    if (m_pFoodstuff)
        ShowPriorityPicture(m_pFoodstuff->m_nPriority);
}

void FoodstuffForm::OnVendorDropDown()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    const QString strText = m_pVendorChoice->currentText();
    Editor().SetVendor(this, m_pFoodstuff->m_nID, strText.toStdString());
    std::vector<std::string> vendors;
    const int nCurrent = m_pDoc->GetMarket().FillVendorList(vendors, strText.toStdString());
    const bool bWasRefreshing = m_bRefreshing;
    m_bRefreshing = true;
    m_pVendorChoice->clear();
    for (const std::string& strVendor : vendors)
        m_pVendorChoice->addItem(Text(strVendor));
    m_pVendorChoice->setCurrentIndex(nCurrent);
    m_pVendorChoice->setEditText(strText);
    m_bRefreshing = bWasRefreshing;
}

void FoodstuffForm::OnVendorSelected(int nIndex)
{
    if (Quiet() || !m_pFoodstuff || nIndex < 0)
        return;
    Editor().SetVendor(this, m_pFoodstuff->m_nID, m_pVendorChoice->itemText(nIndex).toStdString());
}

void FoodstuffForm::OnVendorFocusOut()
{
    // The box and the text part inside it pass the focus between them.
    const QWidget* pFocus = QApplication::focusWidget();
    if (pFocus && (pFocus == m_pVendorChoice || m_pVendorChoice->isAncestorOf(pFocus)))
        return;
    StoreVendorText();
}

void FoodstuffForm::StoreVendorText()
{
    Editor().SetVendor(this, m_pFoodstuff->m_nID, m_pVendorChoice->currentText().toStdString());
}

void FoodstuffForm::OnPurchaseSelectionChanged()
{
    if (!m_pFoodstuff)
        return;
    const bool bSelected = !m_pPurchaseList->selectedItems().isEmpty();
    m_pEditButton->setEnabled(bSelected);
    m_pDeleteButton->setEnabled(bSelected);
}

// ---- The purchase buttons.

void FoodstuffForm::OnPurchase()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    const std::int32_t nID = m_pFoodstuff->m_nID;
    const std::int32_t nMonths = m_pFoodstuff->m_nShelfLife;
    const Date dtToday = Clock::Now().DatePart();
    PurchaseDetailDialog dlg(m_prompts, this);
    dlg.m_strPurchaseDate = dtToday.Format();
    dlg.m_bHasExpiration = nMonths != 0;
    dlg.m_strExpirationDate = nMonths != 0 ? PurchaseDetailDialog::ProposeExpiration(dtToday, nMonths).Format() : "";
    dlg.m_nQuantity = 0;
    dlg.m_nMonths = nMonths;
    if (m_prompts.RunModal(dlg) != QDialog::Accepted || !m_pFoodstuff || m_pFoodstuff->m_nID != nID)
        return;
    Date dtPurchased;
    if (!Date::Parse(dlg.m_strPurchaseDate, dtPurchased))
        dtPurchased = dtToday;
    Date dtExpires;
    if (nMonths != 0 && !Date::Parse(dlg.m_strExpirationDate, dtExpires))
        dtExpires = PurchaseDetailDialog::ProposeExpiration(dtToday, nMonths);
    // A foodstuff whose pantry item is missing (a file without one) gets one now.
    if (!Editor().RecordPurchase(this, nID, dtPurchased, dlg.m_nQuantity, dtExpires))
        return;
    m_pPantryItem = m_pDoc->GetPantry().Find(nID);
    FillPurchaseList();
    UpdateFigures();
}

void FoodstuffForm::OnEditPurchase()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    Purchase* pPurchase = SelectedPurchase();
    if (!pPurchase)
        return;
    const std::int32_t nID = m_pFoodstuff->m_nID;
    const bool bHasExpiration = pPurchase->m_dtExpires.IsValid();
    PurchaseDetailDialog dlg(m_prompts, this);
    dlg.m_strPurchaseDate = pPurchase->m_dtPurchased.Format();
    dlg.m_bHasExpiration = bHasExpiration;
    dlg.m_strExpirationDate = bHasExpiration ? pPurchase->m_dtExpires.Format() : "";
    dlg.m_nQuantity = pPurchase->m_nQuantity;
    dlg.m_nMonths = m_pFoodstuff->m_nShelfLife;
    if (m_prompts.RunModal(dlg) != QDialog::Accepted || !m_pFoodstuff || m_pFoodstuff->m_nID != nID ||
        !HoldsPurchase(pPurchase))
        return;
    Date dtPurchased;
    if (!Date::Parse(dlg.m_strPurchaseDate, dtPurchased))
        dtPurchased = Clock::Now().DatePart();
    Date dtExpires = pPurchase->m_dtExpires;
    if (bHasExpiration)
        Date::Parse(dlg.m_strExpirationDate, dtExpires); // unchanged when not a date
    if (!Editor().ChangePurchase(this, nID, m_pPantryItem->IndexOf(pPurchase), dtPurchased, dlg.m_nQuantity,
                                 dtExpires))
        return;
    FillPurchaseList();
    UpdateFigures();
}

void FoodstuffForm::OnDeletePurchase()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    Purchase* pPurchase = SelectedPurchase();
    if (!pPurchase)
        return;
    if (!Editor().DeletePurchase(this, m_pFoodstuff->m_nID, m_pPantryItem->IndexOf(pPurchase)))
        return;
    FillPurchaseList();
    UpdateFigures();
}

void FoodstuffForm::OnUse()
{
    if (Quiet() || !m_pFoodstuff)
        return;
    const std::int32_t nID = m_pFoodstuff->m_nID;
    RecordUsageDialog dlg(m_prompts, this);
    dlg.m_nQuantity = 0;
    if (m_prompts.RunModal(dlg) != QDialog::Accepted || !m_pFoodstuff || m_pFoodstuff->m_nID != nID ||
        !m_pPantryItem)
        return;
    const std::uint32_t nLeft = Editor().RecordUsage(this, nID, dlg.m_nQuantity);
    if (nLeft == dlg.m_nQuantity)
        return; // nothing was taken
    FillPurchaseList();
    UpdateFigures();
}

// ---- Edit menu.

QLineEdit* FoodstuffForm::FocusedTextBox() const
{
    QWidget* pFocus = QApplication::focusWidget();
    if (!pFocus || !m_pForm->isAncestorOf(pFocus))
        return nullptr;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pFocus))
        return pEdit;
    if (auto* pChoice = qobject_cast<QComboBox*>(pFocus))
        return pChoice->isEditable() ? pChoice->lineEdit() : nullptr;
    return nullptr;
}

bool FoodstuffForm::CanCut() const
{
    const QLineEdit* pEdit = FocusedTextBox();
    return pEdit && pEdit->hasSelectedText();
}

bool FoodstuffForm::CanCopy() const
{
    const QLineEdit* pEdit = FocusedTextBox();
    return pEdit && pEdit->hasSelectedText();
}

bool FoodstuffForm::CanPaste() const
{
    const QLineEdit* pEdit = FocusedTextBox();
    if (!pEdit || pEdit->isReadOnly())
        return false;
    const QMimeData* pData = QApplication::clipboard()->mimeData();
    return pData && pData->hasText();
}

void FoodstuffForm::OnEditCut()
{
    if (QLineEdit* pEdit = FocusedTextBox())
        pEdit->cut();
}

void FoodstuffForm::OnEditCopy()
{
    if (QLineEdit* pEdit = FocusedTextBox())
        pEdit->copy();
}

void FoodstuffForm::OnEditPaste()
{
    if (QLineEdit* pEdit = FocusedTextBox())
        pEdit->paste();
}
