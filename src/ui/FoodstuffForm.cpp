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
#include <QKeyEvent>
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

#include "desktop/AppTranslations.h"
#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "desktop/ShelfLifeText.h"
#include "document/AisleFigures.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "model/Clock.h"
#include "model/Family.h"
#include "model/Money.h"
#include "reports/SpoilageForecast.h"
#include "storage/TextNumber.h"
#include "ui/AccessibleFactory.h"
#include "ui/MenuFocus.h"
#include "ui/PiePercent.h"
#include "ui/Prompts.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"
#include "ui/Resources.h"

namespace provisio {

namespace {

// Column 0 of each purchase row keeps that Purchase's address under this role. SelectedPurchase
// reads it back and checks it with HoldsPurchase.
constexpr int kPurchaseRole = Qt::UserRole;

// A drop-down list that lets the form refill it just before it opens.
class DropDownChoice : public QComboBox {
public:
    explicit DropDownChoice(QWidget* pParent)
        : QComboBox(pParent)
    {
    }
    void SetDropDownHandler(std::function<void()> handler) { m_onDropDown = std::move(handler); }
    // The handler runs before the list opens. The aisle, priority, group and vendor choices
    // therefore hold only the current entry until they are opened, and are then filled from the
    // plan as it stands.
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

// The characters the group choice has room for at least.
constexpr int kGroupChoiceChars = 18;

// The cents go through Money before CurrencyDisplay formats them. Most boxes and figures use the
// default style, and the unit cost box switches to Plain while it is being typed in.
QString DollarText(std::uint64_t nCents, Money::Style style = Money::Style::SpacedDollar)
{
    return CurrencyDisplay::Format(Money::FromCents(nCents), style);
}

// A date as the purchase list and the purchase dialog's boxes show it.
std::string DateBoxText(const Date& date)
{
    return LocaleFormat::DateText(date).toStdString();
}

// What the purchase dialog's box held; false (date untouched) when it is no date.
bool ReadDateBox(const std::string& strText, Date& date)
{
    const std::optional<Date> read = LocaleFormat::ReadDate(QString::fromStdString(strText));
    if (read)
        date = *read;
    // The caller can preload date with a fallback that stays when the text does not read.
    // OnEditPurchase depends on this for the expiry.
    return read.has_value();
}

// The core's name of a priority, in the language of the windows.
QString PriorityText(std::int32_t nPriority)
{
    return AppTranslations::CoreText(PriorityName(nPriority));
}

// The aisle entry that stands for no aisle; the blank before it sorts it first.
QString NoAisleText()
{
    //: The aisle choice for a foodstuff in no aisle.
    return FoodstuffForm::tr(" <none>");
}

QString PercentText(int nPercent)
{
    //: How much of a requirement is bought, as in "75 %".
    return FoodstuffForm::tr("%1 %").arg(nPercent);
}

int ClampPercent(std::uint64_t n)
{
    // Without the clamp the cast could wrap: 3000000000 becomes 2147483647, not a negative
    // percent.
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
        // The wider of the label's own hint and the sample text wins, so a longer value still
        // widens the figure.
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

// A picture of 16 by 16 pixels centred in a square of 20.
QLabel* MakePicture(QWidget* pParent, const char* pszResource)
{
    auto* pPicture = new QLabel(pParent);
    // The resource icon is asked for a 16×16 pixmap, and the label's fixed 20×20 leaves a 2-pixel
    // margin on each side.
    pPicture->setPixmap(QIcon(QString::fromLatin1(pszResource)).pixmap(16, 16));
    pPicture->setFixedSize(20, 20);
    pPicture->setAlignment(Qt::AlignCenter);
    return pPicture;
}

// The words before a box; a screen reader takes them as the box's label.
QLabel* MakeBuddy(const QString& strText, QWidget* pBox)
{
    // The label is parented to the box's parent, so the box must already have one when this is
    // called.
    auto* pLabel = new QLabel(strText, pBox->parentWidget());
    pLabel->setBuddy(pBox);
    return pLabel;
}

QComboBox* MakeDropDownChoice(QWidget* pParent, const char* pszName, std::function<void()> onDropDown)
{
    auto* pChoice = new DropDownChoice(pParent);
    pChoice->SetDropDownHandler(std::move(onDropDown));
    pChoice->setObjectName(QString::fromLatin1(pszName));
    return pChoice;
}

// The small grey word under a box of the Pantry sentence that says what goes in it.
QLabel* MakeBoxHint(QWidget* pParent, const QString& strText)
{
    auto* pHint = new QLabel(strText, pParent);
    QFont font = pHint->font();
    // 85 % of the label's font size.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    pHint->setFont(font);
    pHint->setForegroundRole(QPalette::PlaceholderText);
    pHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return pHint;
}

}  // namespace

// Only the controls are built here. The form shows nothing from the plan until OnInitialUpdate
// registers it with the document and sets m_initialized.
FoodstuffForm::FoodstuffForm(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : QScrollArea(pParent)
    , m_doc(&doc)
    , m_prompts(prompts)
{
    EnsureProvisioResources();
    InstallAccessibleFactory();
    setObjectName(QStringLiteral("detailForm"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(tr("Foodstuff details"));
    CreateControls();
}

FoodstuffForm::~FoodstuffForm()
{
    // Removing the view from the document keeps the document from calling back into a destroyed
    // form.
    DetachDocument();
}

void FoodstuffForm::CreateControls()
{
    // The page has no parent until setWidget below hands it to the scroll area.
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("formPage"));
    m_titleLabel = new QLabel(m_form);
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);

    // Kept as members so that SetShape can turn these rows from side by side to stacked.
    m_topRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_topRow->addWidget(BuildDetailBox(), 1);
    m_topRow->addWidget(BuildCostBox(), 1);
    auto* pPage = new QVBoxLayout(m_form);
    pPage->setContentsMargins(12, 10, 12, 10);
    pPage->addWidget(m_titleLabel);
    pPage->addLayout(m_topRow);
    pPage->addWidget(BuildPantryBox(), 1);
    setWidget(m_form);
    // Narrower than the form needs side by side, it stacks instead (see FitShape).
    MeasureShapes();

    // Both steps need every control, so they come after all the boxes are built.
    SetTabOrder();
    ConnectControls();
}

QGroupBox* FoodstuffForm::BuildDetailBox()
{
    auto* pDetail = new QGroupBox(tr("Detail"), m_form);
    pDetail->setObjectName(QStringLiteral("detailBox"));
    auto* pGrid = new QGridLayout(pDetail);
    // The column of choices and boxes takes the extra width, and the pictures and labels keep
    // their own.
    pGrid->setColumnStretch(2, 1);
    m_storePicture = MakePicture(pDetail, ":/images/store.png");
    m_aisleChoice = MakeDropDownChoice(pDetail, "aisleChoice", [this] { OnAisleDropDown(); });
    static const char* const kCarts[3] = {":/images/cart_red.png", ":/images/cart_yellow.png",
                                          ":/images/cart_green.png"};
    // All three carts share one cell. ShowPriorityPicture shows at most one of them.
    for (int i = 0; i < 3; ++i) {
        m_priorityPictures[i] = MakePicture(pDetail, kCarts[i]);
        m_priorityPictures[i]->setObjectName(QStringLiteral("priorityPicture%1").arg(i));
        m_priorityPictures[i]->hide();
        pGrid->addWidget(m_priorityPictures[i], 1, 0);
    }
    m_priorityChoice = MakeDropDownChoice(pDetail, "priorityChoice", [this] { OnPriorityDropDown(); });
    m_shelfLifeBox = new QLineEdit(pDetail);
    m_shelfLifeBox->setObjectName(QStringLiteral("shelfLife"));
    m_unitCost = new QLineEdit(pDetail);
    m_unitCost->setObjectName(QStringLiteral("unitCost"));
    // The width of "000 month(s)" in the box's font, plus 16 pixels for the frame and margins.
    const int nShortBox = m_shelfLifeBox->fontMetrics().horizontalAdvance(QStringLiteral("000 month(s)")) + 16;
    m_shelfLifeBox->setFixedWidth(nShortBox);
    // Room for the largest cost a plan holds.
    m_unitCost->setFixedWidth(
        std::max(nShortBox, m_unitCost->fontMetrics().horizontalAdvance(DollarText(Money::kMaxStoredCents)) + 16));
    m_aisleChoice->setAccessibleName(tr("Aisle"));
    m_priorityChoice->setAccessibleName(tr("Priority"));
    m_shelfLifeBox->setAccessibleName(tr("Shelf life"));
    m_shelfLifeBox->setAccessibleDescription(tr("How long the goods keep, in months or years, as \"18 months\""));
    m_unitCost->setAccessibleName(tr("Unit cost"));
    m_unitCost->setAccessibleDescription(tr("The price of one unit, in dollars"));
    m_aisleChoice->setToolTip(tr("The aisle the foodstuff is kept in; choose another to move it there"));
    m_priorityChoice->setToolTip(tr("How essential the foodstuff is: Survival, Standard or Luxury"));
    m_shelfLifeBox->setToolTip(
        tr("How long the goods keep, in months or years, as \"18 months\"; empty when they "
           "do not expire"));
    m_unitCost->setToolTip(tr("The price of one unit, as 3.50"));
    pGrid->addWidget(m_storePicture, 0, 0);
    pGrid->addWidget(MakeBuddy(tr("&Aisle:"), m_aisleChoice), 0, 1);
    pGrid->addWidget(m_aisleChoice, 0, 2);
    pGrid->addWidget(MakeBuddy(tr("P&riority:"), m_priorityChoice), 1, 1);
    pGrid->addWidget(m_priorityChoice, 1, 2);
    pGrid->addWidget(MakeBuddy(tr("Shelf &Life:"), m_shelfLifeBox), 2, 1);
    pGrid->addWidget(m_shelfLifeBox, 2, 2, Qt::AlignLeft);
    pGrid->addWidget(MakeBuddy(tr("Unit &Cost:"), m_unitCost), 3, 1);
    pGrid->addWidget(m_unitCost, 3, 2, Qt::AlignLeft);
    // An empty stretching row below keeps the rows together at the top of the box.
    pGrid->setRowStretch(4, 1);
    return pDetail;
}

QGroupBox* FoodstuffForm::BuildCostBox()
{
    //: The box of money figures on the foodstuff form.
    auto* pCost = new QGroupBox(tr("Cost"), m_form);
    pCost->setObjectName(QStringLiteral("costBox"));
    auto* pGrid = new QGridLayout(pCost);
    pGrid->setColumnStretch(1, 1);
    m_balanceLabel = new QLabel(tr("Item (or Aisle) Balance:"), pCost);
    m_balanceLabel->setObjectName(QStringLiteral("balanceLabel"));
    m_balance = MakeValue(pCost, "balance");
    m_goalBalance = MakeValue(pCost, "goalBalance");
    m_vendorChoice = MakeDropDownChoice(pCost, "vendorChoice", [this] { OnVendorDropDown(); });
    m_vendorChoice->setEditable(true);
    // A typed name is not added to the list. The plan receives it through SetVendor on Enter, on
    // focus-out and when the list opens.
    m_vendorChoice->setInsertPolicy(QComboBox::NoInsert);
    m_vendorChoice->setMinimumContentsLength(14);
    m_goalDate = MakeValue(pCost, "goalDate");
    m_balanceLabel->setBuddy(m_balance);
    m_balance->setAccessibleName(tr("Item or aisle balance"));
    m_balance->setAccessibleDescription(tr("The cost of what is still lacking, in dollars"));
    m_goalBalance->setAccessibleName(tr("Goal balance"));
    m_goalBalance->setAccessibleDescription(tr("The cost of what the whole plan still lacks, in dollars"));
    m_vendorChoice->setAccessibleName(tr("Vendor"));
    m_goalDate->setAccessibleName(tr("Goal date"));
    m_vendorChoice->setToolTip(tr("The store the foodstuff is bought at: choose one, or type a new name"));
    pGrid->addWidget(m_balanceLabel, 0, 0);
    pGrid->addWidget(m_balance, 0, 1);
    pGrid->addWidget(MakeBuddy(tr("Goal Balance:"), m_goalBalance), 1, 0);
    pGrid->addWidget(m_goalBalance, 1, 1);
    pGrid->addWidget(MakeBuddy(tr("Ve&ndor:"), m_vendorChoice), 2, 0);
    pGrid->addWidget(m_vendorChoice, 2, 1);
    pGrid->addWidget(MakeBuddy(tr("Goal Date:"), m_goalDate), 3, 0);
    pGrid->addWidget(m_goalDate, 3, 1);
    pGrid->setRowStretch(4, 1);
    return pCost;
}

QGroupBox* FoodstuffForm::BuildPantryBox()
{
    auto* pPantry = new QGroupBox(tr("Pantry"), m_form);
    pPantry->setObjectName(QStringLiteral("pantryBox"));
    QGridLayout* pSentence = BuildStoreSentence(pPantry);
    QVBoxLayout* pButtons = BuildPurchaseButtons(pPantry);
    // The list must exist before m_purchaseList is added to pPurchases below.
    BuildPurchaseList(pPantry);
    QGridLayout* pFigures = BuildFigures(pPantry);
    m_pie = new PiePercent(pPantry);
    m_pie->setMinimumSize(220, 220);
    m_pie->setMaximumSize(300, 260);

    // m_figuresRow and m_lowerRow are members for SetShape, like m_topRow.
    m_figuresRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_figuresRow->addLayout(pFigures);
    m_figuresRow->addSpacing(8);
    m_figuresRow->addWidget(m_pie, 1, Qt::AlignTop);
    m_figuresRow->addStretch(0);
    auto* pPurchases = new QHBoxLayout;
    pPurchases->addLayout(pButtons);
    pPurchases->addWidget(m_purchaseList);
    m_lowerRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_lowerRow->addLayout(pPurchases);
    m_lowerRow->addSpacing(8);
    m_lowerRow->addLayout(m_figuresRow, 1);
    auto* pPantryLayout = new QVBoxLayout(pPantry);
    pPantryLayout->addLayout(pSentence);
    pPantryLayout->addSpacing(4);
    pPantryLayout->addLayout(m_lowerRow, 1);
    return pPantry;
}

// The sentence "Store: [qty] [unit] per [time] for [group]".
QGridLayout* FoodstuffForm::BuildStoreSentence(QGroupBox* pPantry)
{
    m_quantityBox = new QLineEdit(pPantry);
    m_quantityBox->setObjectName(QStringLiteral("quantity"));
    m_quantityBox->setAlignment(Qt::AlignCenter);
    // Only digits can be typed, and the empty text is allowed. A number too large to store can
    // still be typed, and OnQuantityFocusOut refuses it.
    m_quantityBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_quantityBox));
    // Room for the largest quantity a plan holds.
    m_quantityBox->setFixedWidth(m_quantityBox->fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 16);
    m_unitBox = new QLineEdit(pPantry);
    m_unitBox->setObjectName(QStringLiteral("unit"));
    m_unitBox->setAlignment(Qt::AlignCenter);
    m_unitBox->setFixedWidth(m_unitBox->fontMetrics().horizontalAdvance(QStringLiteral("Pounds (lb)")) + 16);
    m_timeChoice = new QComboBox(pPantry);
    m_timeChoice->setObjectName(QStringLiteral("timeChoice"));
    // The items are added in unit order, so an item's index is its unit number. OnTimeSelected
    // passes that index straight to SetTimeUnit.
    for (std::int32_t nTime = 0; nTime < kTimeUnitCount; ++nTime) {
        m_timeChoice->addItem(AppTranslations::CoreText(TimeUnitName(nTime)));
    }
    m_groupChoice = MakeDropDownChoice(pPantry, "groupChoice", [this] { OnGroupDropDown(); });
    m_groupChoice->setMaxVisibleItems(12);
    m_groupChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_groupChoice->setMinimumContentsLength(kGroupChoiceChars);
    // Never narrower than its entries: the choice keeps the width it was last
    // given as its least one, so a longer language's names would be cut.
    m_groupChoice->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_quantityBox->setAccessibleName(tr("Quantity to store"));
    m_quantityBox->setAccessibleDescription(tr("A whole number of units"));
    m_unitBox->setAccessibleName(tr("Unit"));
    m_unitBox->setAccessibleDescription(tr("The unit the quantity counts, as \"cans\" or \"Pounds (lb)\""));
    m_timeChoice->setAccessibleName(tr("Time unit"));
    m_timeChoice->setAccessibleDescription(tr("How often the quantity is needed"));
    m_groupChoice->setAccessibleName(tr("Group"));
    m_groupChoice->setAccessibleDescription(tr("Who the quantity is stored for"));
    m_quantityBox->setToolTip(tr("How many units to store, a whole number"));
    m_unitBox->setToolTip(tr("The unit the quantity counts, as \"cans\" or \"Pounds (lb)\""));
    m_timeChoice->setToolTip(tr("How often the quantity is needed"));
    m_groupChoice->setToolTip(
        tr("Who the quantity is stored for: each person by factor, a group of the family, one member, or the "
           "whole pantry"));

    auto* pSentence = new QGridLayout;
    // Kept so that SetShape can move "for" and the group choice between the first and third rows.
    m_sentence = pSentence;
    pSentence->setHorizontalSpacing(6);
    pSentence->setVerticalSpacing(0);
    //: Starts the sentence "Store: 2 cans per Week for Adults".
    pSentence->addWidget(MakeBuddy(tr("S&tore:"), m_quantityBox), 0, 0);
    pSentence->addWidget(m_quantityBox, 0, 1);
    // The hints sit in row 1, under the boxes they name.
    pSentence->addWidget(MakeBoxHint(pPantry, tr("(Qty)")), 1, 1);
    pSentence->addWidget(m_unitBox, 0, 2);
    pSentence->addWidget(MakeBoxHint(pPantry, tr("(Unit)")), 1, 2);
    //: In the sentence "Store: 2 cans per Week for Adults".
    pSentence->addWidget(new QLabel(tr("per"), pPantry), 0, 3);
    pSentence->addWidget(m_timeChoice, 0, 4);
    //: In the sentence "Store: 2 cans per Week for Adults".
    m_forLabel = new QLabel(tr("for"), pPantry);
    pSentence->addWidget(m_forLabel, 0, 5);
    pSentence->addWidget(m_groupChoice, 0, 6);
    // The empty last column takes the extra width, which keeps the sentence at the left.
    pSentence->setColumnStretch(7, 1);
    return pSentence;
}

QVBoxLayout* FoodstuffForm::BuildPurchaseButtons(QGroupBox* pPantry)
{
    auto MakeButton = [pPantry](const QString& strText, const char* pszName) {
        auto* pButton = new QPushButton(strText, pPantry);
        pButton->setObjectName(QString::fromLatin1(pszName));
        // Without auto-default, Enter in a box presses no button. eventFilter turns Enter into a
        // commit of the box instead.
        pButton->setAutoDefault(false);
        return pButton;
    };
    //: Records a purchase of the foodstuff.
    m_purchaseButton = MakeButton(tr("&Purchase"), "purchaseButton");
    //: Changes the selected purchase.
    m_editButton = MakeButton(tr("Edit"), "editButton");
    //: Deletes the selected purchase.
    m_deleteButton = MakeButton(tr("Delete"), "deleteButton");
    //: Records stock taken out of storage.
    m_useButton = MakeButton(tr("&Use"), "useButton");
    //: Records stock thrown away because it spoiled.
    m_throwAwayButton = MakeButton(tr("Thr&ow Away…"), "throwAwayButton");
    auto* pButtons = new QVBoxLayout;
    for (QPushButton* pButton : {m_purchaseButton, m_editButton, m_deleteButton, m_useButton, m_throwAwayButton})
        pButtons->addWidget(pButton);
    // The stretch keeps the buttons together at the top beside the list.
    pButtons->addStretch(1);
    return pButtons;
}

void FoodstuffForm::BuildPurchaseList(QGroupBox* pPantry)
{
    m_purchaseList = new QTableWidget(0, 3, pPantry);
    m_purchaseList->setObjectName(QStringLiteral("purchaseList"));
    m_purchaseList->setAccessibleName(tr("Purchases"));
    //: Column headers of a foodstuff's purchases: the date bought, the date the goods expire, the quantity.
    m_purchaseList->setHorizontalHeaderLabels({tr("Purchased"), tr("Expires"), tr("Qty")});
    m_purchaseList->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    m_purchaseList->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    m_purchaseList->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_purchaseList->verticalHeader()->hide();
    // Headers cannot be clicked to sort: the row order comes only from FillPurchaseList.
    m_purchaseList->horizontalHeader()->setSectionsClickable(false);
    m_purchaseList->horizontalHeader()->setHighlightSections(false);
    m_purchaseList->horizontalHeader()->setStretchLastSection(false);
    m_purchaseList->setSortingEnabled(false);
    m_purchaseList->setShowGrid(true);
    m_purchaseList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_purchaseList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_purchaseList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_purchaseList->setWordWrap(false);
    // Rows are one line of text high plus 6 pixels.
    m_purchaseList->verticalHeader()->setDefaultSectionSize(m_purchaseList->fontMetrics().height() + 6);
    SizePurchaseColumns();
    // The selected row stays visible while the focus is elsewhere.
    QPalette pal = m_purchaseList->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    m_purchaseList->setPalette(pal);
    m_purchaseList->setMinimumHeight(130);
}

void FoodstuffForm::SizePurchaseColumns()
{
    // Column widths: 74, 74 and 38 pixels, widened where the header text needs it.
    const QFontMetrics fm = m_purchaseList->horizontalHeader()->fontMetrics();
    // Each column gets the larger of its minimum and its sample text plus 16. The fixed list width
    // adds the frame on both sides, a vertical scroll bar and 2 pixels, so no horizontal scroll
    // bar is needed.
    const int nDateWidth = std::max(74, fm.horizontalAdvance(QStringLiteral("12/31/2000")) + 16);
    const int nQtyWidth = std::max(38, fm.horizontalAdvance(QStringLiteral("00000")) + 16);
    m_purchaseList->setColumnWidth(0, nDateWidth);
    m_purchaseList->setColumnWidth(1, nDateWidth);
    m_purchaseList->setColumnWidth(2, nQtyWidth);
    const int nFrame = 2 * m_purchaseList->frameWidth() +
                       m_purchaseList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_purchaseList);
    m_purchaseList->setFixedWidth(2 * nDateWidth + nQtyWidth + nFrame + 2);
}

QGridLayout* FoodstuffForm::BuildFigures(QGroupBox* pPantry)
{
    auto* pFigures = new QGridLayout;
    m_requiredLabel = MakeValue(pPantry, "totalRequired");
    m_purchasedLabel = MakeValue(pPantry, "totalPurchased");
    m_lackingLabel = MakeValue(pPantry, "lacking");
    m_requiredLabel->setAccessibleName(tr("Total required"));
    m_purchasedLabel->setAccessibleName(tr("Total purchased"));
    m_lackingLabel->setAccessibleName(tr("Lacking"));
    pFigures->addWidget(MakeBuddy(tr("Total Required:"), m_requiredLabel), 0, 0);
    pFigures->addWidget(m_requiredLabel, 0, 1);
    pFigures->addWidget(MakeBuddy(tr("Total purchased:"), m_purchasedLabel), 1, 0);
    pFigures->addWidget(m_purchasedLabel, 1, 1);
    //: How many units are still to be bought.
    pFigures->addWidget(MakeBuddy(tr("Lacking:"), m_lackingLabel), 2, 0);
    pFigures->addWidget(m_lackingLabel, 2, 1);
    // The label is kept as a member because RefreshBalances hides and shows it together with the
    // figure.
    m_spoilsLabel = new QLabel(tr("Spoils before use:"), pPantry);
    m_spoils = MakeValue(pPantry, "spoilsBeforeUse");
    m_spoilsLabel->setBuddy(m_spoils);
    m_spoils->setAccessibleName(tr("Spoils before use"));
    pFigures->addWidget(m_spoilsLabel, 3, 0);
    pFigures->addWidget(m_spoils, 3, 1);
    // Row 4 takes the spare height and keeps the figures at the top.
    pFigures->setRowStretch(4, 1);
    return pFigures;
}

void FoodstuffForm::SetTabOrder()
{
    // Keyboard order: the Detail box, the Pantry sentence, its buttons and list, the vendor.
    QWidget* const order[] = {m_aisleChoice,  m_priorityChoice, m_shelfLifeBox,    m_unitCost,       m_quantityBox,
                              m_unitBox,      m_timeChoice,     m_groupChoice,     m_purchaseButton, m_editButton,
                              m_deleteButton, m_useButton,      m_throwAwayButton, m_purchaseList,   m_vendorChoice};
    // Each control is chained to the next, from the first to the last in the list.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FoodstuffForm::ConnectControls()
{
    // The vendor choice passes its focus to its own line edit, so both are watched, and focus-out
    // counts only when the focus leaves the pair.
    for (QObject* pWatched : {static_cast<QObject*>(m_shelfLifeBox), static_cast<QObject*>(m_unitBox),
                              static_cast<QObject*>(m_quantityBox), static_cast<QObject*>(m_unitCost),
                              static_cast<QObject*>(m_vendorChoice), static_cast<QObject*>(m_vendorChoice->lineEdit())})
        pWatched->installEventFilter(this);

    // activated fires only on a person's choice, never on setCurrentIndex. Filling the choices in
    // Refresh and the drop-down handlers therefore writes nothing to the plan.
    connect(m_timeChoice, &QComboBox::activated, this, &FoodstuffForm::OnTimeSelected);
    connect(m_groupChoice, &QComboBox::activated, this, &FoodstuffForm::OnGroupSelected);
    connect(m_aisleChoice, &QComboBox::activated, this, &FoodstuffForm::OnAisleSelected);
    connect(m_priorityChoice, &QComboBox::activated, this, &FoodstuffForm::OnPrioritySelected);
    connect(m_vendorChoice, &QComboBox::activated, this, &FoodstuffForm::OnVendorSelected);
    connect(m_purchaseButton, &QPushButton::clicked, this, &FoodstuffForm::OnPurchase);
    connect(m_editButton, &QPushButton::clicked, this, &FoodstuffForm::OnEditPurchase);
    connect(m_deleteButton, &QPushButton::clicked, this, &FoodstuffForm::OnDeletePurchase);
    connect(m_useButton, &QPushButton::clicked, this, &FoodstuffForm::OnUse);
    connect(m_throwAwayButton, &QPushButton::clicked, this, &FoodstuffForm::OnThrowAway);
    connect(m_purchaseList, &QTableWidget::itemSelectionChanged, this, &FoodstuffForm::OnPurchaseSelectionChanged);
    // A double click does what Edit does, and OnEditPurchase finds the row through the selection.
    connect(m_purchaseList, &QTableWidget::itemDoubleClicked, this, [this] { OnEditPurchase(); });
}

void FoodstuffForm::SetShape(Shape shape)
{
    // The same shape is left alone, so repeated resizes do not keep rebuilding the sentence grid.
    if (shape == m_shape)
        return;
    m_shape = shape;
    // Wide puts the Detail and Cost boxes and the figures beside each other. Narrow stacks them.
    // Column also stacks the purchases above the figures and moves "for [group]" to a row of its
    // own.
    const bool bNarrow = shape != Shape::Wide;
    m_topRow->setDirection(bNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_figuresRow->setDirection(bNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_figuresRow->setAlignment(m_pie, bNarrow ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignTop);
    const bool bColumn = shape == Shape::Column;
    m_lowerRow->setDirection(bColumn ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // "for [group]" goes under the start of the sentence, the group as wide as the
    // line above it.
    m_sentence->removeWidget(m_forLabel);
    m_sentence->removeWidget(m_groupChoice);
    if (bColumn) {
        m_sentence->addWidget(m_forLabel, 2, 0, Qt::AlignRight);
        // The choice spans columns 1 to 4, under the quantity, unit, "per" and time choice.
        m_sentence->addWidget(m_groupChoice, 2, 1, 1, 4);
    } else {
        m_sentence->addWidget(m_forLabel, 0, 5);
        m_sentence->addWidget(m_groupChoice, 0, 6);
    }
}

void FoodstuffForm::MeasureShapes()
{
    const Shape shown = m_shape;
    // Each shape is set in turn so that its minimum size can be read, and the shape in use is put
    // back afterwards. SetShape's early return skips any shape that is already set.
    for (const Shape shape : {Shape::Wide, Shape::Narrow, Shape::Column}) {
        SetShape(shape);
        // Layouts and the boxes' places in them keep their sizes until the layouts
        // run; the new directions must reach the outer ones now.
        for (QLayout* pLayout : m_form->findChildren<QLayout*>())
            pLayout->invalidate();
        for (QGroupBox* pBox : m_form->findChildren<QGroupBox*>())
            pBox->updateGeometry();
        // The array is indexed by the shape's enum value, which FitShape relies on.
        m_shapeSizes[static_cast<int>(shape)] = m_form->minimumSizeHint();
    }
    SetShape(shown);
}

void FoodstuffForm::FitShape()
{
    // The first shape that fits the pane, less the vertical scroll bar where the
    // shape is taller than the pane: a horizontal scroll bar would hide its edge.
    // The stacked shapes are tall and are given that room always.
    const int nScrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // For example, take Wide needing 700×500, a pane of 720×400 and a scroll bar 16 wide. Wide is
    // taller than the pane, so 700 + 16 = 716 fits. A pane 710 wide goes on to Narrow, which
    // always counts the scroll bar.
    const QSize room = contentsRect().size();
    for (const Shape shape : {Shape::Wide, Shape::Narrow}) {
        const QSize need = m_shapeSizes[static_cast<int>(shape)];
        const bool bScrolls = shape != Shape::Wide || need.height() > room.height();
        if (need.width() + (bScrolls ? nScrollBar : 0) <= room.width()) {
            SetShape(shape);
            return;
        }
    }
    // When neither wider shape fits, the form takes the single column, even if that is still too
    // wide and scrolls.
    SetShape(Shape::Column);
}

void FoodstuffForm::resizeEvent(QResizeEvent* pEvent)
{
    QScrollArea::resizeEvent(pEvent);
    // Each resize chooses the shape again from the stored sizes; nothing is measured here.
    FitShape();
}

void FoodstuffForm::showEvent(QShowEvent* pEvent)
{
    QScrollArea::showEvent(pEvent);
    // The style and fonts the controls are measured in are theirs from now on.
    MeasureShapes();
    FitShape();
}

void FoodstuffForm::TakeFocus()
{
    auto Takes = [](const QWidget* pControl) {
        return pControl && pControl->isEnabled() && pControl->isVisibleTo(pControl->window()) &&
               (pControl->focusPolicy() & Qt::TabFocus);
    };
    // The form's last focused control is kept if it can still take the focus. Otherwise the first
    // control in the focus chain inside the form that can is chosen.
    QWidget* pTarget = m_form->focusWidget();
    if (!Takes(pTarget) || !m_form->isAncestorOf(pTarget)) {
        pTarget = nullptr;
        // The walk stops when a control is found, or when the chain comes back round to the form
        // itself.
        for (QWidget* p = m_form->nextInFocusChain(); p && p != m_form && !pTarget; p = p->nextInFocusChain())
            if (m_form->isAncestorOf(p) && Takes(p))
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
    if (m_doc)
        m_doc->RemoveView(this);
    // From here on Quiet() holds and Refresh does nothing, until OnInitialUpdate runs again.
    m_doc = nullptr;
    m_initialized = false;
    m_aisle = nullptr;
    m_foodstuff = nullptr;
    m_pantryItem = nullptr;
}

void FoodstuffForm::OnInitialUpdate()
{
    if (!m_doc)
        return;
    QFont font(QStringLiteral("Arial Black"), 12);
    font.setWeight(QFont::Black);
    m_titleLabel->setFont(font);
    // The form must be a view of the document, and m_initialized set, before Refresh, which does
    // nothing otherwise.
    m_doc->AddView(this);
    m_initialized = true;
    m_aisle = nullptr;
    m_foodstuff = nullptr;
    m_pantryItem = nullptr;
    Refresh();
}

void FoodstuffForm::OnUpdate(DocumentView* pSender, const UpdateHint* pHint)
{
    if (!m_doc)
        return;
    // A broadcast with no hint only repaints, and the held aisle and foodstuff stay as they were.
    if (!pHint) {
        viewport()->update();
        return;
    }
    if (pHint->m_type != HintType::Select) {
        // Undo and Redo move a foodstuff back or take its pantry item away: find
        // both again before showing them.
        if (m_foodstuff) {
            // The foodstuff pointer itself is kept. LetGo is the path that clears it when that
            // foodstuff or its aisle goes.
            m_aisle = m_doc->GetMarket().FindAisleOfFoodstuff(m_foodstuff);
            m_pantryItem = m_doc->GetPantry().Find(m_foodstuff->m_id);
        }
        Refresh();
        return;
    }
    // A selection made in another window reaches this form only through the tree
    // beside it, which selects the same node and broadcasts again.
    if (pSender) {
        auto* pSenderWidget = dynamic_cast<QWidget*>(pSender);
        // The tree beside it stands in the same splitter, under the filter box.
        if (!pSenderWidget || !parentWidget() || !parentWidget()->isAncestorOf(pSenderWidget)) {
            Refresh();
            return;
        }
    }
    Market& market = m_doc->GetMarket();
    m_aisle = nullptr;
    m_foodstuff = nullptr;
    // Identifier 0 selects the aisle whose id is 0, the same id the aisle choice gives to the
    // no-aisle entry.
    if (pHint->m_id == 0)
        m_aisle = market.FindAisle(0);
    else
        market.FindById(pHint->m_id, m_aisle, m_foodstuff);
    // An aisle that shares its identifier with a foodstuff has no purchases.
    m_pantryItem = m_foodstuff ? m_doc->GetPantry().Find(pHint->m_id) : nullptr;
    Refresh();
}

void FoodstuffForm::LetGo(const Aisle* pAisle, const Foodstuff* pFoodstuff)
{
    // Either held pointer matching is enough to drop all three, so no pantry item is left pointing
    // past its foodstuff.
    const bool bHeld = (pAisle && m_aisle == pAisle) || (pFoodstuff && m_foodstuff == pFoodstuff);
    if (!bHeld)
        return;
    m_aisle = nullptr;
    m_foodstuff = nullptr;
    m_pantryItem = nullptr;
    Refresh();
}

bool FoodstuffForm::Quiet() const
{
    // The edit handlers return early while this holds. Filling the form in Refresh therefore never
    // writes its own values back to the plan.
    return !m_initialized || m_refreshing || !m_doc;
}

// ---- Filling the form.

void FoodstuffForm::Refresh()
{
    if (!m_initialized)
        return;
    // The old value is saved and put back, not simply cleared, so a Refresh inside another
    // refreshing call does not end the outer one's quiet early.
    const bool bWasRefreshing = m_refreshing;
    m_refreshing = true;
    // Edit and Delete stay off until a purchase row is selected (OnPurchaseSelectionChanged).
    m_editButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    const bool bFoodstuff = m_foodstuff != nullptr;
    // Every control works only for a foodstuff. An aisle or nothing shows its figures with all of
    // them disabled.
    for (QWidget* pControl :
         {static_cast<QWidget*>(m_unitBox), static_cast<QWidget*>(m_shelfLifeBox), static_cast<QWidget*>(m_quantityBox),
          static_cast<QWidget*>(m_timeChoice), static_cast<QWidget*>(m_groupChoice),
          static_cast<QWidget*>(m_aisleChoice), static_cast<QWidget*>(m_priorityChoice),
          static_cast<QWidget*>(m_unitCost), static_cast<QWidget*>(m_vendorChoice),
          static_cast<QWidget*>(m_purchaseList), static_cast<QWidget*>(m_purchaseButton),
          static_cast<QWidget*>(m_editButton), static_cast<QWidget*>(m_deleteButton),
          static_cast<QWidget*>(m_useButton), static_cast<QWidget*>(m_throwAwayButton)})
        pControl->setEnabled(bFoodstuff);
    if (m_foodstuff)
        ShowFoodstuff();
    else if (m_aisle)
        ShowAisle();
    else
        ShowNothing();
    // Names, figures and choices shown take their own widths.
    MeasureShapes();
    FitShape();
    m_refreshing = bWasRefreshing;
}

void FoodstuffForm::ShowFoodstuff()
{
    const Foodstuff& food = *m_foodstuff;
    m_balanceLabel->setText(tr("Item Balance:"));
    m_titleLabel->setText(Text(food.m_name));
    m_unitBox->setText(Text(food.m_unit));
    // A box being typed in keeps the form it shows while it has the focus.
    if (m_shelfLifeBox->hasFocus() && food.m_shelfLife == 0)
        m_shelfLifeBox->setText(QStringLiteral("0"));
    else
        m_shelfLifeBox->setText(ShelfLifeText::BoxText(food.m_shelfLife));
    m_quantityBox->setText(QString::number(food.m_quantity));
    // A time unit outside the choice's range shows no entry, not a wrong one.
    m_timeChoice->setCurrentIndex(food.m_time >= 0 && food.m_time < m_timeChoice->count() ? food.m_time : -1);

    FillGroupChoice();

    // While the box has focus it shows the plain form, and m_costOnFocus follows it.
    // OnCostFocusOut can then tell that nothing was typed.
    if (m_unitCost->hasFocus()) {
        m_costOnFocus = DollarText(food.m_cost, Money::Style::Plain);
        m_unitCost->setText(m_costOnFocus);
    } else {
        m_unitCost->setText(DollarText(food.m_cost));
    }

    // Only the current aisle is listed. The full, sorted list is built when the choice opens.
    m_aisleChoice->clear();
    if (m_aisle) {
        m_aisleChoice->addItem(m_aisle->m_name.empty() ? NoAisleText() : Text(m_aisle->m_name), m_aisle->m_id);
        m_aisleChoice->setCurrentIndex(0);
    }

    // As with the aisle, the full list of priorities comes from OnPriorityDropDown.
    m_priorityChoice->clear();
    m_priorityChoice->addItem(PriorityText(food.m_priority), food.m_priority);
    m_priorityChoice->setCurrentIndex(0);
    ShowPriorityPicture(food.m_priority);

    m_vendorChoice->setEditText(Text(food.m_vendor));

    FillPurchaseList();
    RefreshBalances();
}

void FoodstuffForm::ShowAisle()
{
    m_balanceLabel->setText(tr("Aisle Balance:"));
    m_titleLabel->setText(Text(m_aisle->m_name));
    for (QLineEdit* pBox : {m_unitBox, m_shelfLifeBox, m_quantityBox, m_unitCost})
        pBox->clear();
    m_vendorChoice->setEditText(QString());
    m_lackingLabel->clear();
    m_groupChoice->clear();
    m_aisleChoice->clear();
    m_timeChoice->setCurrentIndex(-1);
    m_priorityChoice->setCurrentIndex(-1);
    m_purchaseList->setRowCount(0);
    ShowPriorityPicture(0);

    // Only foodstuffs that are shown and have a requirement count.
    const AisleFigures figures = AisleFigures::Of(*m_doc, *m_aisle);
    const int nPercent = ClampPercent(figures.m_percent);
    // For an aisle, Required shows how many foodstuffs were counted and Purchased shows the
    // aisle's percent.
    m_requiredLabel->setText(QString::number(figures.m_counted));
    m_purchasedLabel->setText(PercentText(nPercent));
    m_pie->GetPercentText()->setText(PercentText(nPercent));
    // RefreshBalances returns before touching the percent when no foodstuff is held, so the
    // aisle's value set here stays.
    m_percent = nPercent;
    m_balance->setText(DollarText(figures.m_lackingValue));
    RefreshBalances();
    m_pie->SetPercent(m_percent);
}

void FoodstuffForm::ShowNothing()
{
    m_balanceLabel->setText(tr("Balance:"));
    m_titleLabel->clear();
    for (QLineEdit* pBox : {m_unitBox, m_shelfLifeBox, m_quantityBox, m_unitCost})
        pBox->clear();
    m_vendorChoice->setEditText(QString());
    for (QLabel* pValue : {m_requiredLabel, m_purchasedLabel, m_lackingLabel, m_balance})
        pValue->clear();
    m_pie->GetPercentText()->clear();
    m_groupChoice->clear();
    m_aisleChoice->clear();
    m_priorityChoice->clear();
    m_timeChoice->setCurrentIndex(-1);
    m_purchaseList->setRowCount(0);
    ShowPriorityPicture(0);
    // -1 is the pie's value for nothing to show.
    m_percent = -1;
    RefreshBalances();
    m_pie->SetPercent(m_percent);
}

void FoodstuffForm::ShowPriorityPicture(std::int32_t nPriority)
{
    // Survival, Standard and Luxury pick the red, yellow and green cart. Any other value hides all
    // three.
    const int nShown = nPriority == Foodstuff::PRIORITY_SURVIVAL   ? 0
                       : nPriority == Foodstuff::PRIORITY_STANDARD ? 1
                       : nPriority == Foodstuff::PRIORITY_LUXURY   ? 2
                                                                   : -1;
    for (int i = 0; i < 3; ++i)
        m_priorityPictures[i]->setVisible(i == nShown);
}

void FoodstuffForm::RefreshBalances()
{
    if (!m_doc)
        return;
    const Goal& goal = m_doc->GetGoal();
    // An interval outside the range leaves m_intervalName as it was, so the name shown is the last
    // one that was read.
    if (goal.m_interval >= 0 && goal.m_interval < Goal::kIntervalCount)
        m_intervalName = std::string(GoalIntervalName(goal.m_interval));
    // Without an interval the brackets would stand empty.
    const QString strDate = LocaleFormat::DateText(goal.m_haveBy);
    // The interval is shown in brackets after the date, translated, as in "date (interval)".
    m_goalDate->setText(m_intervalName.empty() ? strDate
                                               : strDate + QStringLiteral(" (") +
                                                     AppTranslations::CoreText(m_intervalName) + QStringLiteral(")"));
    m_goalBalance->setText(DollarText(m_doc->GetLackingCost(-1)));
    // Shown only for a foodstuff that would lose some of its stock.
    const std::uint64_t nSpoiled = m_foodstuff ? SpoilageForecast::SpoiledQuantity(*m_doc, *m_foodstuff) : 0;
    m_spoils->setText(nSpoiled ? QString::number(nSpoiled) : QString());
    m_spoilsLabel->setVisible(nSpoiled != 0);
    m_spoils->setVisible(nSpoiled != 0);
    // For an aisle or nothing, the remaining figures were set by ShowAisle or ShowNothing.
    if (!m_foodstuff)
        return;
    const FoodstuffFigures figures = m_doc->GetFoodstuffFigures(m_foodstuff->m_id);
    m_requiredLabel->setText(QString::number(figures.m_required));
    m_purchasedLabel->setText(QString::number(figures.m_have));
    m_lackingLabel->setText(QString::number(figures.m_lacking));
    m_balance->setText(DollarText(figures.m_lackingValue));
    m_percent = ClampPercent(figures.PercentComplete());
    m_pie->GetPercentText()->setText(PercentText(m_percent));
    m_pie->SetPercent(m_percent);
}

void FoodstuffForm::UpdateFigures()
{
    // Each edit that changes the plan's figures calls this, and it refreshes only the figures, not
    // the boxes being typed in.
    RefreshBalances();
}

void FoodstuffForm::FillPurchaseList()
{
    m_editButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    m_purchaseList->setRowCount(0);
    if (!m_pantryItem)
        return;
    // Each purchase goes before the first row not bought earlier than it: oldest
    // first, and purchases of one date in reverse list order.
    std::vector<const Purchase*> rows;
    for (std::size_t i = 0; i < m_pantryItem->GetPurchaseCount(); ++i) {
        const Purchase* pPurchase = m_pantryItem->GetPurchaseAt(i);
        const auto at = std::find_if(rows.begin(), rows.end(), [pPurchase](const Purchase* pRow) {
            return !(pRow->m_purchased < pPurchase->m_purchased);
        });
        // For example, purchases on days 3, 1 and 3 in list order: the first gives [3a]. Day 1
        // goes before 3a, giving [1, 3a]. The second day-3 purchase goes before 3a, the first row
        // not earlier than it, giving [1, 3b, 3a].
        rows.insert(at, pPurchase);
    }
    m_purchaseList->setRowCount(static_cast<int>(rows.size()));
    for (int nRow = 0; nRow < static_cast<int>(rows.size()); ++nRow) {
        const Purchase* pPurchase = rows[static_cast<std::size_t>(nRow)];
        auto* pPurchased = new QTableWidgetItem(LocaleFormat::DateText(pPurchase->m_purchased));
        pPurchased->setTextAlignment(Qt::AlignCenter);
        // The address is only a key for finding the purchase again. It is never used until
        // HoldsPurchase confirms the pantry item still holds it.
        pPurchased->setData(kPurchaseRole, QVariant::fromValue(reinterpret_cast<quintptr>(pPurchase)));
        auto* pExpires = new QTableWidgetItem(
            pPurchase->m_expires.IsNull() ? QString() : LocaleFormat::DateText(pPurchase->m_expires));
        pExpires->setTextAlignment(Qt::AlignCenter);
        auto* pQuantity = new QTableWidgetItem(QString::number(pPurchase->m_quantity));
        pQuantity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_purchaseList->setItem(nRow, 0, pPurchased);
        m_purchaseList->setItem(nRow, 1, pExpires);
        m_purchaseList->setItem(nRow, 2, pQuantity);
    }
    // No row is left selected, so Edit and Delete stay disabled after a refill.
    m_purchaseList->clearSelection();
}

const Purchase* FoodstuffForm::SelectedPurchase() const
{
    if (!m_pantryItem)
        return nullptr;
    const QList<QTableWidgetItem*> selected = m_purchaseList->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    // Any selected cell leads to column 0 of its row, where the address is kept.
    const QTableWidgetItem* pFirst = m_purchaseList->item(selected.front()->row(), 0);
    if (!pFirst)
        return nullptr;
    const auto* pPurchase = reinterpret_cast<const Purchase*>(pFirst->data(kPurchaseRole).value<quintptr>());
    return HoldsPurchase(pPurchase) ? pPurchase : nullptr;
}

bool FoodstuffForm::HoldsPurchase(const Purchase* pPurchase) const
{
    // Compared by address only: a row can outlive its purchase (used up elsewhere).
    for (std::size_t i = 0; m_pantryItem && i < m_pantryItem->GetPurchaseCount(); ++i)
        if (m_pantryItem->GetPurchaseAt(i) == pPurchase)
            return true;
    return false;
}

PlanEditor& FoodstuffForm::Editor() const
{
    // m_doc must not be null: callers pass through Quiet() first, which is true without a
    // document.
    return m_doc->GetEditor();
}

// ---- Field edits.

bool FoodstuffForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    // Enter confirms a box as leaving it does; without this the value would wait,
    // unseen by the figures and the recovery copy, until the focus moved on.
    if (type == QEvent::KeyPress && !Quiet() && m_foodstuff) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        const bool bBox = pWatched == m_shelfLifeBox || pWatched == m_unitCost || pWatched == m_unitBox ||
                          pWatched == m_quantityBox || pWatched == m_vendorChoice ||
                          pWatched == m_vendorChoice->lineEdit();
        // The key is not eaten: the filter returns the base class's answer, so the box still
        // receives Enter.
        if (bBox && (nKey == Qt::Key_Return || nKey == Qt::Key_Enter))
            CommitPendingEdits();
    }
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && !IsMenuFocusChange(pEvent) && !Quiet() &&
        m_foodstuff) {
        const bool bIn = type == QEvent::FocusIn;
        // The shelf life and cost boxes change their text on entry as well as on leaving. The
        // unit, quantity and vendor boxes act only on leaving.
        if (pWatched == m_shelfLifeBox)
            bIn ? OnShelfLifeFocusIn() : OnShelfLifeFocusOut();
        else if (pWatched == m_unitCost)
            bIn ? OnCostFocusIn() : OnCostFocusOut();
        else if (!bIn && pWatched == m_unitBox)
            OnUnitFocusOut();
        else if (!bIn && pWatched == m_quantityBox)
            OnQuantityFocusOut();
        else if (!bIn && (pWatched == m_vendorChoice || pWatched == m_vendorChoice->lineEdit()))
            OnVendorFocusOut();
    }
    return QScrollArea::eventFilter(pWatched, pEvent);
}

bool FoodstuffForm::CommitPendingEdits()
{
    QWidget* pFocus = QApplication::focusWidget();
    // Returns true in every case, including when there is nothing to commit.
    if (Quiet() || !m_foodstuff || !pFocus)
        return true;
    // Leaving and re-entering: the box keeps the focus and its editing form, so the
    // person can go on typing where they were.
    if (pFocus == m_shelfLifeBox) {
        OnShelfLifeFocusOut();
        // Writing the value can end with no foodstuff held, so the form checks again before
        // putting the box back in its editing form.
        if (m_foodstuff)
            OnShelfLifeFocusIn();
    } else if (pFocus == m_unitCost) {
        OnCostFocusOut();
        if (m_foodstuff)
            OnCostFocusIn();
    } else if (pFocus == m_unitBox) {
        OnUnitFocusOut();
    } else if (pFocus == m_quantityBox) {
        OnQuantityFocusOut();
    } else if (pFocus == m_vendorChoice || m_vendorChoice->isAncestorOf(pFocus)) {
        StoreVendorText();
    }
    return true;
}

// Puts the plan's value back in the focused box. Returns true only when the text actually changed,
// and false when nothing is focused, held or different.
bool FoodstuffForm::RevertPendingEdit()
{
    QWidget* pFocus = QApplication::focusWidget();
    if (Quiet() || !m_foodstuff || !pFocus)
        return false;
    const Foodstuff& food = *m_foodstuff;
    QLineEdit* pBox = nullptr;
    QString strPlan;
    if (pFocus == m_shelfLifeBox) {
        pBox = m_shelfLifeBox;
        // A shelf life of 0 is "0" here, as OnShelfLifeFocusIn shows it, so a box just entered and
        // untouched compares equal.
        strPlan = food.m_shelfLife == 0 ? QStringLiteral("0") : ShelfLifeText::BoxText(food.m_shelfLife);
    } else if (pFocus == m_unitCost) {
        pBox = m_unitCost;
        strPlan = DollarText(food.m_cost, Money::Style::Plain);
    } else if (pFocus == m_unitBox) {
        pBox = m_unitBox;
        strPlan = Text(food.m_unit);
    } else if (pFocus == m_quantityBox) {
        pBox = m_quantityBox;
        strPlan = QString::number(food.m_quantity);
    } else if (pFocus == m_vendorChoice || m_vendorChoice->isAncestorOf(pFocus)) {
        pBox = m_vendorChoice->lineEdit();
        strPlan = Text(food.m_vendor);
    }
    if (!pBox || pBox->text() == strPlan)
        return false;
    pBox->setText(strPlan);
    // The whole text is selected so the next keystroke replaces it.
    pBox->selectAll();
    return true;
}

void FoodstuffForm::OnShelfLifeFocusIn()
{
    // Out of focus BoxText shows no expiry its own way. In the box it becomes "0" so that it can
    // be edited as a number.
    if (m_foodstuff->m_shelfLife == 0)
        m_shelfLifeBox->setText(QStringLiteral("0"));
}

void FoodstuffForm::OnShelfLifeFocusOut()
{
    const std::int32_t nMonths = ShelfLifeText::Read(m_shelfLifeBox->text());
    // The box shows the text as read back, so what was typed is shown in the plan's form. The
    // Editor is called even when the value is unchanged.
    m_shelfLifeBox->setText(ShelfLifeText::BoxText(nMonths));
    Editor().SetShelfLife(this, m_foodstuff->m_id, nMonths);
}

void FoodstuffForm::OnUnitFocusOut()
{
    Editor().SetUnit(this, m_foodstuff->m_id, m_unitBox->text().toStdString());
}

void FoodstuffForm::OnQuantityFocusOut()
{
    // The range is checked before TextToCount, so a number too large to store is refused rather
    // than converted. The box goes back to the plan's quantity.
    if (IsCountBeyondRange(m_quantityBox->text().toStdString())) {
        m_quantityBox->setText(QString::number(m_foodstuff->m_quantity));
        m_prompts.ShowError(this, PurchaseDetailDialog::TooLargeQuantityMessage());
        return;
    }
    const std::uint32_t n = TextToCount(m_quantityBox->text().toStdString());
    m_quantityBox->setText(QString::number(n));
    // The figures are refreshed only when the Editor reports that it changed the plan.
    if (Editor().SetQuantity(this, m_foodstuff->m_id, n))
        UpdateFigures();
}

void FoodstuffForm::OnCostFocusIn()
{
    m_costOnFocus = DollarText(m_foodstuff->m_cost, Money::Style::Plain);
    m_unitCost->setText(m_costOnFocus);
}

void FoodstuffForm::OnCostFocusOut()
{
    const QString strText = m_unitCost->text();
    if (CurrencyDisplay::IsBeyondStored(strText)) {
        // The formatted plan cost is shown again and nothing is written.
        m_unitCost->setText(DollarText(m_foodstuff->m_cost));
        m_prompts.ShowError(
            this, tr("A unit cost can be at most %1.").arg(DollarText(Money::kMaxStoredCents, Money::Style::Dollar)));
        return;
    }
    const std::uint32_t nCents = CurrencyDisplay::Read(strText).StoredCents();
    // When the plain text is as it was on entry, nothing is written. Leaving the box untouched
    // therefore records no edit, even if reading the text back would round.
    if (strText == m_costOnFocus) {
        m_unitCost->setText(DollarText(m_foodstuff->m_cost));
        return;
    }
    m_unitCost->setText(DollarText(nCents));
    if (Editor().SetUnitCost(this, m_foodstuff->m_id, nCents))
        UpdateFigures();
}

void FoodstuffForm::OnTimeSelected(int nIndex)
{
    if (Quiet() || !m_foodstuff || nIndex < 0)
        return;
    // The index is the time unit number, because the choice was filled in unit order.
    if (Editor().SetTimeUnit(this, m_foodstuff->m_id, nIndex))
        UpdateFigures();
}

void FoodstuffForm::OnGroupDropDown()
{
    if (Quiet() || !m_foodstuff)
        return;
    FillGroupChoice();
}

void FoodstuffForm::FillGroupChoice()
{
    // A built-in group's name is the core's, in the language of the windows; a
    // member's name is the plan's and stays as it was typed.
    m_groupChoice->clear();
    const Family& family = m_doc->GetFamily();
    // Wide enough for the longest built-in group in this language ("Cada persona
    // según su factor" is half as long again as its English name). The choice
    // counts its room in widths of an 'X'.
    const QFontMetrics fm = m_groupChoice->fontMetrics();
    // The choice counts its width in 'X's, so a built-in name 230 pixels wide with an 'X' of 10
    // needs 230 / 10 + 1 = 24 characters, more than the 18 at least. The max with 1 keeps the
    // division off zero.
    const int nCharWidth = std::max(1, fm.horizontalAdvance(QLatin1Char('X')));
    int nChars = kGroupChoiceChars;
    for (const auto& [id, strName] : family.GetGroupChoices()) {
        // GetGroup finds an id only for a built-in group, whose name is translated. A member's
        // name is shown as it was typed.
        const QString strShown = family.GetGroup(id) ? AppTranslations::CoreText(strName) : Text(strName);
        if (family.GetGroup(id))
            nChars = std::max(nChars, fm.horizontalAdvance(strShown) / nCharWidth + 1);
        m_groupChoice->addItem(strShown, id);
    }
    m_groupChoice->setMinimumContentsLength(nChars);
    // A group that is not among the choices gives -1 and shows no entry.
    m_groupChoice->setCurrentIndex(m_groupChoice->findData(m_foodstuff->m_group));
}

void FoodstuffForm::OnGroupSelected(int nIndex)
{
    if (Quiet() || !m_foodstuff || nIndex < 0)
        return;
    if (Editor().SetGroup(this, m_foodstuff->m_id, m_groupChoice->itemData(nIndex).toInt()))
        UpdateFigures();
}

void FoodstuffForm::OnAisleDropDown()
{
    if (Quiet() || !m_foodstuff)
        return;
    struct Entry {
        QString strName;
        std::int32_t nID;
    };
    std::vector<Entry> entries;
    entries.push_back({NoAisleText(), 0});
    const Market& market = m_doc->GetMarket();
    // Aisles are read by index until GetAisleAt returns null. Aisles with empty names are left
    // out, and the no-aisle entry stands for them with id 0.
    for (std::int32_t i = 0; const Aisle* pAisle = market.GetAisleAt(i); ++i)
        if (!pAisle->m_name.empty())
            entries.push_back({Text(pAisle->m_name), pAisle->m_id});
    // The list keeps its entries in alphabetical order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return QString::compare(a.strName, b.strName, Qt::CaseInsensitive) < 0;
    });
    const std::int32_t nCurrent = m_aisle ? m_aisle->m_id : 0;
    m_aisleChoice->clear();
    for (const Entry& entry : entries)
        m_aisleChoice->addItem(entry.strName, entry.nID);
    m_aisleChoice->setCurrentIndex(m_aisleChoice->findData(nCurrent));
}

void FoodstuffForm::OnAisleSelected(int nIndex)
{
    if (Quiet() || !m_foodstuff || nIndex < 0)
        return;
    const std::int32_t nAisle = m_aisleChoice->itemData(nIndex).toInt();
    // Choosing the aisle the foodstuff is already in does nothing.
    if (m_aisle && nAisle == m_aisle->m_id)
        return;
    Foodstuff* pFood = m_foodstuff;
    if (!Editor().MoveFoodstuff(this, pFood->m_id, nAisle))
        return;
    // The move can change what the form holds, so m_aisle follows the new aisle only while the
    // same foodstuff is still shown.
    if (m_foodstuff == pFood)
        m_aisle = m_doc->GetMarket().FindAisle(nAisle);
    UpdateFigures();
}

void FoodstuffForm::OnPriorityDropDown()
{
    if (Quiet() || !m_foodstuff)
        return;
    // nShown is a set of priority bits, and only the priorities whose bit is set are offered.
    const std::int32_t nShown = m_doc->GetShownPriorities();
    m_priorityChoice->clear();
    for (std::int32_t nPriority :
         {Foodstuff::PRIORITY_SURVIVAL, Foodstuff::PRIORITY_STANDARD, Foodstuff::PRIORITY_LUXURY})
        if (nShown & nPriority)
            m_priorityChoice->addItem(PriorityText(nPriority), nPriority);
    // A current priority that is not offered gives -1 and shows no entry.
    m_priorityChoice->setCurrentIndex(m_priorityChoice->findData(m_foodstuff->m_priority));
}

void FoodstuffForm::OnPrioritySelected(int nIndex)
{
    if (Quiet() || !m_foodstuff || nIndex < 0)
        return;
    const std::int32_t nPriority = m_priorityChoice->itemData(nIndex).toInt();
    if (!Editor().SetPriority(this, m_foodstuff->m_id, nPriority))
        return;
    UpdateFigures();
    // The foodstuff is checked again because the update can leave none held.
    if (m_foodstuff)
        ShowPriorityPicture(m_foodstuff->m_priority);
}

void FoodstuffForm::OnVendorDropDown()
{
    if (Quiet() || !m_foodstuff)
        return;
    const QString strText = m_vendorChoice->currentText();
    // The typed text is stored first, so the list is built around the plan's value, and
    // FillVendorList returns the index to select.
    Editor().SetVendor(this, m_foodstuff->m_id, strText.toStdString());
    std::vector<std::string> vendors;
    const int nCurrent = m_doc->GetMarket().FillVendorList(vendors, strText.toStdString());
    const bool bWasRefreshing = m_refreshing;
    // Clearing and refilling would fire the choice's own signals, so the form stays quiet
    // meanwhile. setEditText then puts the typed text back over the selected entry.
    m_refreshing = true;
    m_vendorChoice->clear();
    for (const std::string& strVendor : vendors)
        m_vendorChoice->addItem(Text(strVendor));
    m_vendorChoice->setCurrentIndex(nCurrent);
    m_vendorChoice->setEditText(strText);
    m_refreshing = bWasRefreshing;
}

void FoodstuffForm::OnVendorSelected(int nIndex)
{
    if (Quiet() || !m_foodstuff || nIndex < 0)
        return;
    Editor().SetVendor(this, m_foodstuff->m_id, m_vendorChoice->itemText(nIndex).toStdString());
}

void FoodstuffForm::OnVendorFocusOut()
{
    // The box and the text part inside it pass the focus between them.
    const QWidget* pFocus = QApplication::focusWidget();
    if (pFocus && (pFocus == m_vendorChoice || m_vendorChoice->isAncestorOf(pFocus)))
        return;
    StoreVendorText();
}

void FoodstuffForm::StoreVendorText()
{
    Editor().SetVendor(this, m_foodstuff->m_id, m_vendorChoice->currentText().toStdString());
}

void FoodstuffForm::OnPurchaseSelectionChanged()
{
    if (!m_foodstuff)
        return;
    // Both buttons follow the selection, and with no foodstuff they stay as Refresh left them.
    const bool bSelected = !m_purchaseList->selectedItems().isEmpty();
    m_editButton->setEnabled(bSelected);
    m_deleteButton->setEnabled(bSelected);
}

// ---- The purchase buttons.

void FoodstuffForm::OnPurchase()
{
    if (Quiet() || !m_foodstuff)
        return;
    // The dialog is modal, and the plan can change while it is open, so afterwards the id is
    // compared to check the same foodstuff is still held.
    const std::int32_t nID = m_foodstuff->m_id;
    const std::int32_t nMonths = m_foodstuff->m_shelfLife;
    const Date dtToday = Clock::Now().DatePart();
    PurchaseDetailDialog dlg(m_prompts, this);
    dlg.m_purchaseDate = DateBoxText(dtToday);
    dlg.m_hasExpiration = nMonths != 0;
    // With a shelf life, the proposed expiry is the months after today. Without one, the box
    // starts empty and has no expiry.
    dlg.m_expirationDate = nMonths != 0 ? DateBoxText(PurchaseDetailDialog::ProposeExpiration(dtToday, nMonths)) : "";
    dlg.m_quantity = 0;
    dlg.m_months = nMonths;
    dlg.m_priceCents = m_foodstuff->m_cost;
    if (m_prompts.RunModal(dlg) != QDialog::Accepted || !m_foodstuff || m_foodstuff->m_id != nID)
        return;
    Date dtPurchased;
    // A purchase date that does not read falls back to today, and an expiry that does not read
    // falls back to the proposed one.
    if (!ReadDateBox(dlg.m_purchaseDate, dtPurchased))
        dtPurchased = dtToday;
    Date dtExpires;
    if (nMonths != 0 && !ReadDateBox(dlg.m_expirationDate, dtExpires))
        dtExpires = PurchaseDetailDialog::ProposeExpiration(dtToday, nMonths);
    // A foodstuff whose pantry item is missing (a file without one) gets one now.
    if (!Editor().RecordPurchase(this, nID, dtPurchased, dlg.m_quantity, dtExpires, dlg.m_priceCents,
                                 dlg.m_makeUnitCost))
        return;
    // Taking the price as the unit cost changes the Detail box, so the whole foodstuff is shown
    // again.
    if (dlg.m_makeUnitCost)
        ShowFoodstuff();
    // The pantry item is found again, since the purchase may have created it.
    m_pantryItem = m_doc->GetPantry().Find(nID);
    FillPurchaseList();
    UpdateFigures();
}

void FoodstuffForm::OnEditPurchase()
{
    if (Quiet() || !m_foodstuff)
        return;
    const Purchase* pPurchase = SelectedPurchase();
    if (!pPurchase)
        return;
    const std::int32_t nID = m_foodstuff->m_id;
    const bool bHasExpiration = pPurchase->m_expires.IsValid();
    PurchaseDetailDialog dlg(m_prompts, this);
    dlg.m_purchaseDate = DateBoxText(pPurchase->m_purchased);
    dlg.m_hasExpiration = bHasExpiration;
    dlg.m_expirationDate = bHasExpiration ? DateBoxText(pPurchase->m_expires) : "";
    dlg.m_quantity = pPurchase->m_quantity;
    dlg.m_months = m_foodstuff->m_shelfLife;
    // The dialog shows the price paid, or the unit cost when the purchase has none.
    const std::uint32_t nShownPrice = pPurchase->m_pricePaid.value_or(m_foodstuff->m_cost);
    dlg.m_priceCents = nShownPrice;
    // The purchase must still be in the pantry item after the dialog, not just the foodstuff still
    // held.
    if (m_prompts.RunModal(dlg) != QDialog::Accepted || !m_foodstuff || m_foodstuff->m_id != nID ||
        !HoldsPurchase(pPurchase))
        return;
    Date dtPurchased;
    if (!ReadDateBox(dlg.m_purchaseDate, dtPurchased))
        dtPurchased = Clock::Now().DatePart();
    // An expiry that does not read leaves the purchase's own. A purchase without one keeps none.
    Date dtExpires = pPurchase->m_expires;
    if (bHasExpiration)
        ReadDateBox(dlg.m_expirationDate, dtExpires);  // unchanged when not a date
    // A purchase without a price keeps none unless one was typed.
    std::optional<std::uint32_t> price = pPurchase->m_pricePaid;
    // For example, with no price paid and a unit cost of 350 cents, leaving 350 keeps the purchase
    // without a price, and typing 400 records 400. A purchase that had a price takes whatever the
    // dialog holds.
    if (price || dlg.m_priceCents != nShownPrice)
        price = dlg.m_priceCents;
    const bool bChanged = Editor().ChangePurchase(this, nID, m_pantryItem->IndexOf(pPurchase),
                                                  Purchase(dtPurchased, dlg.m_quantity, dtExpires, price));
    // The unit cost is set only when the box for it was ticked, and then only if the Editor
    // reports a change.
    const bool bCostChanged = dlg.m_makeUnitCost && Editor().SetUnitCost(this, nID, dlg.m_priceCents);
    if (bCostChanged)
        ShowFoodstuff();
    // When neither call changed the plan, the list and figures are left as they are.
    if (!bChanged && !bCostChanged)
        return;
    FillPurchaseList();
    UpdateFigures();
}

void FoodstuffForm::OnDeletePurchase()
{
    if (Quiet() || !m_foodstuff)
        return;
    const Purchase* pPurchase = SelectedPurchase();
    if (!pPurchase)
        return;
    // The purchase is removed by its index in the pantry item. The address was checked by
    // SelectedPurchase.
    if (!Editor().DeletePurchase(this, m_foodstuff->m_id, m_pantryItem->IndexOf(pPurchase)))
        return;
    FillPurchaseList();
    UpdateFigures();
}

void FoodstuffForm::OnUse()
{
    TakeFromStorage(false);
}

void FoodstuffForm::OnThrowAway()
{
    TakeFromStorage(true);
}

void FoodstuffForm::TakeFromStorage(bool bThrowAway)
{
    if (Quiet() || !m_foodstuff)
        return;
    const std::int32_t nID = m_foodstuff->m_id;
    // Asking for a quantity of what is not there would only end in nothing happening.
    if (!m_pantryItem || m_pantryItem->GetTotalQuantity() == 0) {
        m_prompts.ShowError(this, tr("None of %1 is stored.").arg(Text(m_foodstuff->m_name)));
        return;
    }
    RecordUsageDialog dlg(m_prompts, this,
                          bThrowAway ? RecordUsageDialog::Purpose::ThrowAway : RecordUsageDialog::Purpose::Use);
    dlg.m_quantity = 0;
    if (m_prompts.RunModal(dlg) != QDialog::Accepted || !m_foodstuff || m_foodstuff->m_id != nID || !m_pantryItem)
        return;
    if (const std::uint64_t nStored = m_pantryItem->GetTotalQuantity(); dlg.m_quantity > nStored) {
        const QString question = bThrowAway ? tr("Only %1 of %2 is stored.\nThrow away all that is stored?")
                                            : tr("Only %1 of %2 is stored.\nUse all that is stored?");
        // Asking for more than is stored needs a yes; a no records nothing.
        if (!m_prompts.AskYesNo(this, question.arg(nStored).arg(Text(m_foodstuff->m_name)), false))
            return;
    }
    const std::uint32_t nLeft = bThrowAway ? Editor().RecordSpoiled(this, nID, dlg.m_quantity)
                                           : Editor().RecordUsage(this, nID, dlg.m_quantity);
    // The Editor returns the part it could not take. For example, asking for 5 with 3 stored
    // returns 2, which differs from 5, so the list and figures are refreshed.
    if (nLeft == dlg.m_quantity)
        return;  // nothing was taken
    FillPurchaseList();
    UpdateFigures();
}

}  // namespace provisio
