// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FamilyPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "desktop/LocaleFormat.h"
#include "document/PlanDocument.h"
#include "model/FamilyMember.h"
#include "ui/BoxToolTips.h"
#include "ui/DialogPrompts.h"
#include "ui/SetupDialog.h"

namespace provisio {

namespace {

// Describes one column of the member list; kColumns is indexed by the COL_ numbers.
struct Column {
    const char* pszTitle;
    // The least width in pixels; BuildMemberList raises it to fit pszWidest and the translated
    // title.
    int nWidth;
    // The widest text the column shows; with a large font it widens the column.
    const char* pszWidest;
    Qt::Alignment align;
};

// Exactly four entries in COL_NAME..COL_FACTOR order: BuildMemberList and FillRow both index
// columns 0 to 3 here.
const Column kColumns[] = {
    //: Column header of the family list: a member's name.
    {QT_TRANSLATE_NOOP("provisio::FamilyPage", "Name"), 88, "", Qt::AlignLeft | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("provisio::FamilyPage", "Gender"), 50, "Female", Qt::AlignCenter},
    {QT_TRANSLATE_NOOP("provisio::FamilyPage", "Birthday"), 72, "12/31/2000", Qt::AlignCenter},
    //: Column header of the family list: how much of a requirement a member counts for.
    {QT_TRANSLATE_NOOP("provisio::FamilyPage", "Factor"), 45, "0.00", Qt::AlignCenter},
};

// Every cell of a row carries the member's address under this role, as a quintptr.
constexpr int kMemberRole = Qt::UserRole;

QString Factor(double dFactor)
{
    return LocaleFormat::FactorText(dFactor);
}

// Oldest first: valid birthdays by date, those without one after them.
bool BornBefore(const FamilyMember* a, const FamilyMember* b)
{
    // Ties on the same day fall back to the name. Equal names keep the family's own order, since
    // FillList sorts with stable_sort.
    const bool bValidA = a->m_birthday.IsValid();
    const bool bValidB = b->m_birthday.IsValid();
    // When exactly one has a valid birthday, that one comes first.
    if (bValidA != bValidB)
        return bValidA;
    if (bValidA && a->m_birthday.Days() != b->m_birthday.Days())
        return a->m_birthday.Days() < b->m_birthday.Days();
    return a->m_name < b->m_name;
}

}  // namespace

// The widgets are built before the edit opens. m_editOpen is set right after BeginFamilyEdit, so
// the destructor ends only an edit that was begun. ShowMember with no current member clears and
// disables the fields.
FamilyPage::FamilyPage(PlanDocument& doc, QWidget* pParent, Prompts* pPrompts)
    : QWidget(pParent)
    , m_doc(doc)
    , m_prompts(pPrompts)
    , m_edit(doc)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1: the overview takes any extra height, and the detail box keeps its own.
    pLayout->addWidget(BuildOverviewBox(), 1);
    pLayout->addWidget(BuildDetailBox());
    SetTabOrder();
    ConnectControls();

    m_edit.BeginFamilyEdit();
    m_editOpen = true;
    ShowMember();
    FillList();
}

QGroupBox* FamilyPage::BuildOverviewBox()
{
    auto* pOverview = new QGroupBox(tr("Family Overview"), this);
    BuildMemberList(pOverview);
    //: Adds a family member.
    m_new = new QPushButton(tr("&New"), pOverview);
    //: Deletes the chosen family member.
    m_delete = new QPushButton(tr("Delete"), pOverview);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(m_new);
    pButtons->addWidget(m_delete);
    pButtons->addStretch(1);
    auto* pOverviewLayout = new QHBoxLayout(pOverview);
    pOverviewLayout->addWidget(m_list, 1);
    pOverviewLayout->addLayout(pButtons);
    return pOverview;
}

void FamilyPage::BuildMemberList(QGroupBox* pOverview)
{
    // Starts with no rows; FillList sets the count.
    m_list = new QTableWidget(0, 4, pOverview);
    m_list->setObjectName(QStringLiteral("memberList"));
    m_list->setAccessibleName(tr("Family members"));
    for (int nCol = 0; nCol < 4; ++nCol) {
        auto* pHeader = new QTableWidgetItem(tr(kColumns[nCol].pszTitle));
        pHeader->setTextAlignment(kColumns[nCol].align);
        m_list->setHorizontalHeaderItem(nCol, pHeader);
        // Wide enough for its widest value and for its title, which a translation may lengthen.
        const int nFit = m_list->fontMetrics().horizontalAdvance(QString::fromLatin1(kColumns[nCol].pszWidest)) + 14;
        const int nTitle = m_list->horizontalHeader()->fontMetrics().horizontalAdvance(pHeader->text()) + 14;
        m_list->setColumnWidth(nCol, std::max({kColumns[nCol].nWidth, nFit, nTitle}));
    }
    m_list->verticalHeader()->hide();
    // The row height follows the font, so a large font does not clip rows.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    // Headers cannot be clicked and sorting is off: the order comes only from FillList's
    // BornBefore.
    m_list->horizontalHeader()->setSectionsClickable(false);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setSortingEnabled(false);
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    // The viewport gets the mouse clicks and the table itself the keys; eventFilter checks both.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
}

QGroupBox* FamilyPage::BuildDetailBox()
{
    auto* pDetail = new QGroupBox(tr("Family Member Detail"), this);
    m_nameBox = new QLineEdit(pDetail);
    m_nameBox->setObjectName(QStringLiteral("name"));
    m_male = new QRadioButton(tr("&Male"), pDetail);
    m_female = new QRadioButton(tr("&Female"), pDetail);
    for (QRadioButton* pGender : {m_male, m_female})
        pGender->setAccessibleDescription(tr("Gender"));
    // The two are kept apart by hand: with no member neither may be checked.
    m_male->setAutoExclusive(false);
    m_female->setAutoExclusive(false);
    m_birthdayBox = new QLineEdit(pDetail);
    m_birthdayBox->setObjectName(QStringLiteral("birthday"));
    m_custom = new QCheckBox(pDetail);
    m_custom->setObjectName(QStringLiteral("customFactor"));
    m_custom->setAccessibleName(tr("Custom Factor"));
    m_factorBox = new QLineEdit(pDetail);
    m_factorBox->setObjectName(QStringLiteral("factor"));
    m_factorBox->setAccessibleName(tr("Factor"));
    m_factorBox->setAccessibleDescription(tr("A decimal number, 1 for an adult man"));
    m_nameBox->setToolTip(tr("The family member's name"));
    for (QRadioButton* pGender : {m_male, m_female})
        pGender->setToolTip(tr("The member's gender: with the age, it gives the factor"));
    m_birthdayBox->setToolTip(BoxToolTips::WithDateExamples(tr("The date of birth, as %1 or %2")));
    m_custom->setToolTip(tr("Check to enter the factor yourself instead of the one age and gender give"));
    m_factorBox->setToolTip(
        BoxToolTips::WithDecimalExample(tr("How much this member eats next to an adult man (1), as %1")));
    // The birthday and factor boxes share one maximum width, taken from a sample date plus 16 px.
    const int nBoxWidth = m_birthdayBox->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16;
    m_birthdayBox->setMaximumWidth(nBoxWidth);
    m_factorBox->setMaximumWidth(nBoxWidth);
    LayOutDetail(pDetail);
    return pDetail;
}

void FamilyPage::LayOutDetail(QGroupBox* pDetail)
{
    auto* pGrid = new QGridLayout(pDetail);
    auto* pNameText = new QLabel(tr("N&ame"), pDetail);
    // The buddy lets the & shortcut move the focus to the box.
    pNameText->setBuddy(m_nameBox);
    auto* pGenderRow = new QHBoxLayout;
    pGenderRow->addWidget(m_male);
    pGenderRow->addWidget(m_female);
    pGenderRow->addStretch(1);
    auto* pBirthdayText = new QLabel(tr("&Birthday"), pDetail);
    pBirthdayText->setBuddy(m_birthdayBox);
    auto* pFactorRow = new QHBoxLayout;
    pFactorRow->addWidget(m_custom);
    pFactorRow->addWidget(m_factorBox);
    pFactorRow->addStretch(1);
    pGrid->addWidget(pNameText, 0, 0);
    pGrid->addWidget(m_nameBox, 0, 1);
    pGrid->addWidget(new QLabel(tr("Gender"), pDetail), 1, 0);
    pGrid->addLayout(pGenderRow, 1, 1);
    pGrid->addWidget(pBirthdayText, 2, 0);
    pGrid->addWidget(m_birthdayBox, 2, 1, Qt::AlignLeft);
    //: A factor typed in for a family member in place of the one for their age and gender.
    auto* pCustomText = new QLabel(tr("&Custom Factor"), pDetail);
    // The label's shortcut toggles focus to the check box, not to the factor box.
    pCustomText->setBuddy(m_custom);
    pGrid->addWidget(pCustomText, 3, 0);
    pGrid->addLayout(pFactorRow, 3, 1);
    pGrid->setColumnStretch(1, 1);
}

void FamilyPage::SetTabOrder()
{
    // setTabOrder chains each control to the next, so this order is the Tab order.
    QWidget* const order[] = {m_list,   m_new,         m_delete, m_nameBox,  m_male,
                              m_female, m_birthdayBox, m_custom, m_factorBox};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FamilyPage::ConnectControls()
{
    connect(m_new, &QPushButton::clicked, this, &FamilyPage::OnNew);
    connect(m_delete, &QPushButton::clicked, this, &FamilyPage::OnDelete);
    connect(m_nameBox, &QLineEdit::textEdited, this, &FamilyPage::OnNameEdited);
    // Return or leaving the box re-sorts the list. Typing alone only updates the row's text
    // (OnNameEdited).
    connect(m_nameBox, &QLineEdit::editingFinished, this, [this] {
        if (m_current)
            SortAfterEdit();
    });
    connect(m_male, &QRadioButton::clicked, this, [this] { OnGender(FamilyMember::kMale); });
    connect(m_female, &QRadioButton::clicked, this, [this] { OnGender(FamilyMember::kFemale); });
    connect(m_custom, &QCheckBox::clicked, this, &FamilyPage::OnCustomFactor);
    // The gender is one stop of the Tab key: the checked button, or Male when neither is.
    for (QRadioButton* pGender : {m_male, m_female}) {
        pGender->installEventFilter(this);
        connect(pGender, &QRadioButton::toggled, this, [this] {
            m_female->setFocusPolicy(m_female->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
            m_male->setFocusPolicy(m_female->isChecked() ? Qt::ClickFocus : Qt::StrongFocus);
        });
    }
    // At first neither button is checked, so Male is the Tab stop and Female can only be clicked.
    m_female->setFocusPolicy(Qt::ClickFocus);
    // The boxes are watched for the moment they are left, which is when their text is read and
    // applied.
    m_birthdayBox->installEventFilter(this);
    m_factorBox->installEventFilter(this);
}

FamilyPage::~FamilyPage()
{
    // The edit is still open only if ApplyPage was never called, so the edits are dropped.
    if (m_editOpen)
        m_edit.EndFamilyEdit(false);
}

FamilyMember* FamilyPage::GetRowMember(int nRow) const
{
    const QTableWidgetItem* pItem = m_list->item(nRow, COL_NAME);
    // The address FillRow stored. A row without an item, including a row out of range, gives null.
    return pItem ? reinterpret_cast<FamilyMember*>(pItem->data(kMemberRole).value<quintptr>()) : nullptr;
}

void FamilyPage::FillList()
{
    Family& family = m_doc.GetFamily();
    std::vector<FamilyMember*> members;
    // Walks the members until GetMemberAt gives null.
    for (std::size_t i = 0; FamilyMember* pMember = family.GetMemberAt(i); ++i)
        members.push_back(pMember);
    std::stable_sort(members.begin(), members.end(), BornBefore);

    // A full refill carries out any sort that was put off.
    m_sortPending = false;
    m_list->clearContents();
    m_list->setRowCount(static_cast<int>(members.size()));
    int nCurrentRow = -1;
    for (int nRow = 0; nRow < static_cast<int>(members.size()); ++nRow) {
        const FamilyMember* pMember = members[static_cast<std::size_t>(nRow)];
        FillRow(nRow, pMember);
        if (pMember == m_current)
            nCurrentRow = nRow;
    }
    // The current member's row is made current again wherever the sort put it. With no current
    // member, or one no longer listed, no cell is current.
    m_list->clearSelection();
    if (nCurrentRow >= 0) {
        m_list->setCurrentCell(nCurrentRow, COL_NAME);
        m_list->scrollToItem(m_list->item(nCurrentRow, COL_NAME));
    } else {
        m_list->setCurrentCell(-1, -1);
    }
}

void FamilyPage::FillRow(int nRow, const FamilyMember* pMember)
{
    // In kColumns order. Any m_gender other than 0 shows as Female.
    const QString cells[] = {
        QString::fromStdString(pMember->m_name),
        pMember->m_gender != 0 ? tr("Female") : tr("Male"),
        LocaleFormat::DateText(pMember->m_birthday),
        Factor(pMember->GetFactor()),
    };
    for (int nCol = 0; nCol < 4; ++nCol) {
        auto* pItem = new QTableWidgetItem(cells[nCol]);
        pItem->setTextAlignment(kColumns[nCol].align);
        // Every cell holds the pointer, so a selected item from any column leads back to the
        // member.
        pItem->setData(kMemberRole, QVariant::fromValue(reinterpret_cast<quintptr>(pMember)));
        m_list->setItem(nRow, nCol, pItem);
    }
}

void FamilyPage::SortAfterEdit()
{
    QWidget* pFocus = QApplication::focusWidget();
    // The focus moved into the list, that is, a click there ended the edit. Only the current
    // member's row is rewritten in place, and OnListClicked refills once the clicked member is
    // current.
    if (pFocus && (pFocus == m_list || m_list->isAncestorOf(pFocus))) {
        for (int nRow = 0; m_current && nRow < m_list->rowCount(); ++nRow)
            if (GetRowMember(nRow) == m_current)
                FillRow(nRow, m_current);
        m_sortPending = true;
        return;
    }
    // Otherwise the list is sorted at once; FillList keeps the current member's row selected.
    FillList();
}

void FamilyPage::ShowMember()
{
    const bool bMember = m_current != nullptr;
    // The factor box is left out: it is enabled only for a custom factor, below.
    for (QWidget* pControl :
         std::initializer_list<QWidget*>{m_nameBox, m_male, m_female, m_birthdayBox, m_custom, m_delete})
        pControl->setEnabled(bMember);
    if (!bMember) {
        m_nameBox->clear();
        m_birthdayBox->clear();
        m_factorBox->clear();
        m_factorBox->setEnabled(false);
        // Both buttons can be unchecked only because they are not auto-exclusive.
        m_male->setChecked(false);
        m_female->setChecked(false);
        m_custom->setChecked(false);
        return;
    }
    m_nameBox->setText(QString::fromStdString(m_current->m_name));
    m_male->setChecked(m_current->m_gender == FamilyMember::kMale);
    m_female->setChecked(m_current->m_gender == FamilyMember::kFemale);
    m_birthdayBox->setText(LocaleFormat::DateText(m_current->m_birthday));
    m_custom->setChecked(m_current->m_customFactor);
    m_factorBox->setText(Factor(m_current->GetFactor()));
    // A factor that is not custom is still shown, in a disabled box.
    m_factorBox->setEnabled(m_current->m_customFactor);
}

void FamilyPage::MakeCurrent(FamilyMember* pMember)
{
    // Choosing the current member again leaves the fields as they are, including text not yet
    // applied.
    if (pMember == m_current)
        return;
    m_current = pMember;
    ShowMember();
    if (m_current) {
        // The name gets the focus with its text selected, so typing replaces it.
        m_nameBox->setFocus(Qt::OtherFocusReason);
        m_nameBox->selectAll();
    }
}

void FamilyPage::OnListClicked()
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    // The first selected item gives the row; an empty selection leaves no member current.
    MakeCurrent(selected.isEmpty() ? nullptr : GetRowMember(selected.first()->row()));
    // The put-off sort runs after the clicked member is current, so FillList selects it wherever
    // it lands.
    if (m_sortPending)
        FillList();
}

void FamilyPage::OnNew()
{
    // A family whose every member id is taken cannot grow; the button then does nothing.
    FamilyMember* pAdded = m_edit.AddMember("<name>");
    if (!pAdded)
        return;
    // Made current before the refill, so FillList selects the new row.
    MakeCurrent(pAdded);
    FillList();
}

void FamilyPage::OnDelete()
{
    if (!m_current)
        return;
    // m_current is cleared right after the removal, so the pointer is not used again.
    m_edit.RemoveMember(m_current);
    m_current = nullptr;
    ShowMember();
    FillList();
}

void FamilyPage::OnNameEdited(const QString& strText)
{
    if (!m_current)
        return;
    // The name is stored at every keystroke, as UTF-8 from toStdString.
    m_edit.SetMemberName(*m_current, strText.toStdString());
    // The row shows the name as it is typed and keeps its place until the name is done.
    for (int nRow = 0; nRow < m_list->rowCount(); ++nRow)
        if (GetRowMember(nRow) == m_current)
            m_list->item(nRow, COL_NAME)->setText(strText);
}

void FamilyPage::OnGender(int nGender)
{
    // Reached with no member: ShowMember takes back the check the click left.
    if (!m_current) {
        ShowMember();
        return;
    }
    m_edit.SetMemberGender(*m_current, nGender);
    // Only the buttons follow; the factor box keeps its text until the member is
    // shown again, while the list shows the new factor at once.
    m_male->setChecked(nGender == FamilyMember::kMale);
    m_female->setChecked(nGender == FamilyMember::kFemale);
    // The list shows the new gender and the factor it gives.
    FillList();
}

void FamilyPage::OnBirthdayLeft()
{
    if (!m_current)
        return;
    // No value means the text is not a date.
    const std::optional<Date> birthday = LocaleFormat::ReadDate(m_birthdayBox->text());
    if (!birthday) {
        // Refused; the member keeps the birthday it had and the box what was typed.
        ShowInvalidDate();
        return;
    }
    m_edit.SetMemberBirthday(*m_current, *birthday);
    // The box keeps the text as typed.
    m_factorBox->setText(Factor(m_current->GetFactor()));
    SortAfterEdit();
}

void FamilyPage::OnCustomFactor(bool bChecked)
{
    if (!m_current) {
        ShowMember();
        return;
    }
    m_edit.SetMemberCustomFactor(*m_current, bChecked);
    m_factorBox->setEnabled(bChecked);
    // The list, then the factor box, show the factor now in effect: custom or from age and gender.
    FillList();
    ShowMember();
}

void FamilyPage::OnFactorLeft()
{
    if (!m_current)
        return;
    const double dValue = LocaleFormat::ReadDecimal(m_factorBox->text());
    // Whatever ReadDecimal returns is stored and then shown back in the locale's factor format.
    m_edit.SetMemberFactor(*m_current, dValue);
    m_factorBox->setText(Factor(dValue));
    SortAfterEdit();
}

void FamilyPage::ShowInvalidDate()
{
    // The local message box is used only when no Prompts was passed in.
    DialogPrompts messageBox;
    (m_prompts ? *m_prompts : messageBox).ShowError(this, LocaleFormat::InvalidDateMessage());
}

void FamilyPage::ApplyPage(bool bKeep)
{
    // Runs once: a second call, and the destructor, find the edit already closed.
    if (m_editOpen) {
        m_editOpen = false;
        // The current member may not survive a cancel.
        m_current = nullptr;
        // No member pointer is kept across EndFamilyEdit, since a cancel puts back the members of
        // when the page opened.
        m_edit.EndFamilyEdit(bKeep);
    }
    hide();
}

bool FamilyPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A choice key in the list acts like a click and is consumed, so the table does not handle it
    // too.
    if (SetupDialog::IsListChoiceKey(m_list, pWatched, pEvent)) {
        OnListClicked();
        return true;
    }
    if ((pWatched == m_male || pWatched == m_female) && pEvent->type() == QEvent::KeyPress) {
        // The arrow keys move between the two and choose, as in a group of radio buttons.
        switch (static_cast<QKeyEvent*>(pEvent)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            QRadioButton* pOther = pWatched == m_male ? m_female : m_male;
            pOther->setFocus(Qt::TabFocusReason);
            // click() emits clicked, so OnGender stores the gender as for a mouse click.
            pOther->click();
            return true;
        }
        default: break;
        }
    }
    // A click on the list viewport makes its member current; the event still goes on to the table.
    if (pWatched == m_list->viewport()) {
        if (SetupDialog::IsListClick(m_list, pWatched, pEvent))
            OnListClicked();
    } else if (pWatched == m_birthdayBox && SetupDialog::IsLeavingBox(pEvent)) {
        OnBirthdayLeft();
    } else if (pWatched == m_factorBox && SetupDialog::IsLeavingBox(pEvent)) {
        OnFactorLeft();
    }
    // Every event not consumed above goes on to the base class.
    return QWidget::eventFilter(pWatched, pEvent);
}

void FamilyPage::keyPressEvent(QKeyEvent* pEvent)
{
    // SwallowPageKey decides which keys the page eats; all others are handled as usual.
    if (!SetupDialog::SwallowPageKey(pEvent))
        QWidget::keyPressEvent(pEvent);
}

}  // namespace provisio
