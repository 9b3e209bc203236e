// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FamilyPage.h"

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

#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/FamilyMember.h"
#include "storage/TextNumber.h"
#include "ui/SetupDialog.h"

namespace {

struct Column {
    const char* pszTitle;
    int nWidth;
    // The widest text the column shows; with a large font it widens the column.
    const char* pszWidest;
    Qt::Alignment align;
};

const Column kColumns[] = {
    {"Name", 88, "", Qt::AlignLeft | Qt::AlignVCenter},
    {"Gender", 50, "Female", Qt::AlignCenter},
    {"Birthday", 72, "12/31/2000", Qt::AlignCenter},
    {"Factor", 45, "0.00", Qt::AlignCenter},
};

constexpr int kMemberRole = Qt::UserRole;

QString Factor(double dFactor)
{
    return QString::asprintf("%.2f", dFactor);
}

// Oldest first: valid birthdays by date, those without one after them.
bool BornBefore(const FamilyMember* a, const FamilyMember* b)
{
    const bool bValidA = a->m_dtBirthday.IsValid();
    const bool bValidB = b->m_dtBirthday.IsValid();
    if (bValidA != bValidB)
        return bValidA;
    if (bValidA && a->m_dtBirthday.Days() != b->m_dtBirthday.Days())
        return a->m_dtBirthday.Days() < b->m_dtBirthday.Days();
    return a->m_strName < b->m_strName;
}

}  // namespace

FamilyPage::FamilyPage(PlanDocument& doc, QWidget* pParent)
    : QWidget(pParent)
    , m_doc(doc)
    , m_edit(doc)
{
    auto* pOverview = new QGroupBox(QStringLiteral("Family Overview"), this);
    m_pList = new QTableWidget(0, 4, pOverview);
    m_pList->setObjectName(QStringLiteral("memberList"));
    for (int nCol = 0; nCol < 4; ++nCol) {
        auto* pHeader = new QTableWidgetItem(QString::fromLatin1(kColumns[nCol].pszTitle));
        pHeader->setTextAlignment(kColumns[nCol].align);
        m_pList->setHorizontalHeaderItem(nCol, pHeader);
        const int nFit = m_pList->fontMetrics().horizontalAdvance(QString::fromLatin1(kColumns[nCol].pszWidest)) + 14;
        m_pList->setColumnWidth(nCol, std::max(kColumns[nCol].nWidth, nFit));
    }
    m_pList->verticalHeader()->hide();
    m_pList->verticalHeader()->setDefaultSectionSize(m_pList->fontMetrics().height() + 6);
    m_pList->horizontalHeader()->setSectionsClickable(false);
    m_pList->horizontalHeader()->setHighlightSections(false);
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->setSortingEnabled(false);
    m_pList->setShowGrid(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setWordWrap(false);
    m_pList->viewport()->installEventFilter(this);

    m_pNew = new QPushButton(QStringLiteral("&New"), pOverview);
    m_pDelete = new QPushButton(QStringLiteral("Delete"), pOverview);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(m_pNew);
    pButtons->addWidget(m_pDelete);
    pButtons->addStretch(1);
    auto* pOverviewLayout = new QHBoxLayout(pOverview);
    pOverviewLayout->addWidget(m_pList, 1);
    pOverviewLayout->addLayout(pButtons);

    auto* pDetail = new QGroupBox(QStringLiteral("Family Member Detail"), this);
    auto* pGrid = new QGridLayout(pDetail);
    m_pName = new QLineEdit(pDetail);
    m_pName->setObjectName(QStringLiteral("name"));
    m_pMale = new QRadioButton(QStringLiteral("&Male"), pDetail);
    m_pFemale = new QRadioButton(QStringLiteral("&Female"), pDetail);
    // The two are kept apart by hand: with no member neither may be checked.
    m_pMale->setAutoExclusive(false);
    m_pFemale->setAutoExclusive(false);
    m_pBirthday = new QLineEdit(pDetail);
    m_pBirthday->setObjectName(QStringLiteral("birthday"));
    m_pCustom = new QCheckBox(pDetail);
    m_pCustom->setObjectName(QStringLiteral("customFactor"));
    m_pCustom->setAccessibleName(QStringLiteral("Custom Factor"));
    m_pFactor = new QLineEdit(pDetail);
    m_pFactor->setObjectName(QStringLiteral("factor"));
    const int nBoxWidth = m_pBirthday->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16;
    m_pBirthday->setMaximumWidth(nBoxWidth);
    m_pFactor->setMaximumWidth(nBoxWidth);

    auto* pNameText = new QLabel(QStringLiteral("Name"), pDetail);
    pNameText->setBuddy(m_pName);
    auto* pGenderRow = new QHBoxLayout;
    pGenderRow->addWidget(m_pMale);
    pGenderRow->addWidget(m_pFemale);
    pGenderRow->addStretch(1);
    auto* pBirthdayText = new QLabel(QStringLiteral("Birthday"), pDetail);
    pBirthdayText->setBuddy(m_pBirthday);
    auto* pFactorRow = new QHBoxLayout;
    pFactorRow->addWidget(m_pCustom);
    pFactorRow->addWidget(m_pFactor);
    pFactorRow->addStretch(1);
    pGrid->addWidget(pNameText, 0, 0);
    pGrid->addWidget(m_pName, 0, 1);
    pGrid->addWidget(new QLabel(QStringLiteral("Gender"), pDetail), 1, 0);
    pGrid->addLayout(pGenderRow, 1, 1);
    pGrid->addWidget(pBirthdayText, 2, 0);
    pGrid->addWidget(m_pBirthday, 2, 1, Qt::AlignLeft);
    pGrid->addWidget(new QLabel(QStringLiteral("Custom Factor"), pDetail), 3, 0);
    pGrid->addLayout(pFactorRow, 3, 1);
    pGrid->setColumnStretch(1, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pOverview, 1);
    pLayout->addWidget(pDetail);

    setTabOrder(m_pList, m_pNew);
    setTabOrder(m_pNew, m_pDelete);
    setTabOrder(m_pDelete, m_pName);
    setTabOrder(m_pName, m_pMale);
    setTabOrder(m_pMale, m_pFemale);
    setTabOrder(m_pFemale, m_pBirthday);
    setTabOrder(m_pBirthday, m_pCustom);
    setTabOrder(m_pCustom, m_pFactor);

    connect(m_pNew, &QPushButton::clicked, this, &FamilyPage::OnNew);
    connect(m_pDelete, &QPushButton::clicked, this, &FamilyPage::OnDelete);
    connect(m_pName, &QLineEdit::textEdited, this, &FamilyPage::OnNameEdited);
    connect(m_pMale, &QRadioButton::clicked, this, [this] { OnGender(FamilyMember::kMale); });
    connect(m_pFemale, &QRadioButton::clicked, this, [this] { OnGender(FamilyMember::kFemale); });
    connect(m_pCustom, &QCheckBox::clicked, this, &FamilyPage::OnCustomFactor);
    m_pBirthday->installEventFilter(this);
    m_pFactor->installEventFilter(this);

    m_edit.BeginFamilyEdit();
    m_bEditOpen = true;
    ShowMember();
    FillList();
}

FamilyPage::~FamilyPage()
{
    if (m_bEditOpen)
        m_edit.EndFamilyEdit(false);
}

FamilyMember* FamilyPage::GetRowMember(int nRow) const
{
    const QTableWidgetItem* pItem = m_pList->item(nRow, COL_NAME);
    return pItem ? reinterpret_cast<FamilyMember*>(pItem->data(kMemberRole).value<quintptr>()) : nullptr;
}

void FamilyPage::FillList()
{
    Family& family = m_doc.GetFamily();
    std::vector<FamilyMember*> members;
    for (std::size_t i = 0; FamilyMember* pMember = family.GetMemberAt(i); ++i)
        members.push_back(pMember);
    std::stable_sort(members.begin(), members.end(), BornBefore);

    m_pList->clearContents();
    m_pList->setRowCount(static_cast<int>(members.size()));
    int nCurrentRow = -1;
    for (int nRow = 0; nRow < static_cast<int>(members.size()); ++nRow) {
        const FamilyMember* pMember = members[static_cast<std::size_t>(nRow)];
        const QString cells[] = {
            QString::fromStdString(pMember->m_strName),
            pMember->m_nGender != 0 ? QStringLiteral("Female") : QStringLiteral("Male"),
            QString::fromStdString(pMember->m_dtBirthday.Format()),
            Factor(pMember->GetFactor()),
        };
        for (int nCol = 0; nCol < 4; ++nCol) {
            auto* pItem = new QTableWidgetItem(cells[nCol]);
            pItem->setTextAlignment(kColumns[nCol].align);
            pItem->setData(kMemberRole, QVariant::fromValue(reinterpret_cast<quintptr>(pMember)));
            m_pList->setItem(nRow, nCol, pItem);
        }
        if (pMember == m_pCurrent)
            nCurrentRow = nRow;
    }
    m_pList->clearSelection();
    if (nCurrentRow >= 0) {
        m_pList->setCurrentCell(nCurrentRow, COL_NAME);
        m_pList->scrollToItem(m_pList->item(nCurrentRow, COL_NAME));
    } else {
        m_pList->setCurrentCell(-1, -1);
    }
}

void FamilyPage::ShowMember()
{
    const bool bMember = m_pCurrent != nullptr;
    for (QWidget* pControl : std::initializer_list<QWidget*>{m_pName, m_pMale, m_pFemale, m_pBirthday, m_pCustom, m_pDelete})
        pControl->setEnabled(bMember);
    if (!bMember) {
        m_pName->clear();
        m_pBirthday->clear();
        m_pFactor->clear();
        m_pFactor->setEnabled(false);
        m_pMale->setChecked(false);
        m_pFemale->setChecked(false);
        m_pCustom->setChecked(false);
        return;
    }
    m_pName->setText(QString::fromStdString(m_pCurrent->m_strName));
    m_pMale->setChecked(m_pCurrent->m_nGender == FamilyMember::kMale);
    m_pFemale->setChecked(m_pCurrent->m_nGender == FamilyMember::kFemale);
    m_pBirthday->setText(QString::fromStdString(m_pCurrent->m_dtBirthday.Format()));
    m_pCustom->setChecked(m_pCurrent->m_bCustomFactor);
    m_pFactor->setText(Factor(m_pCurrent->GetFactor()));
    m_pFactor->setEnabled(m_pCurrent->m_bCustomFactor);
}

void FamilyPage::MakeCurrent(FamilyMember* pMember)
{
    if (pMember == m_pCurrent)
        return;
    m_pCurrent = pMember;
    ShowMember();
    if (m_pCurrent) {
        m_pName->setFocus(Qt::OtherFocusReason);
        m_pName->selectAll();
    }
}

void FamilyPage::OnListClicked()
{
    const QList<QTableWidgetItem*> selected = m_pList->selectedItems();
    MakeCurrent(selected.isEmpty() ? nullptr : GetRowMember(selected.first()->row()));
}

void FamilyPage::OnNew()
{
    // A family whose every member id is taken cannot grow; the button then does nothing.
    FamilyMember* pAdded = m_edit.AddMember("<name>");
    if (!pAdded)
        return;
    MakeCurrent(pAdded);
    FillList();
}

void FamilyPage::OnDelete()
{
    if (!m_pCurrent)
        return;
    m_edit.RemoveMember(m_pCurrent);
    m_pCurrent = nullptr;
    ShowMember();
    FillList();
}

void FamilyPage::OnNameEdited(const QString& strText)
{
    if (!m_pCurrent)
        return;
    m_edit.SetMemberName(*m_pCurrent, strText.toStdString());
    FillList();
}

void FamilyPage::OnGender(int nGender)
{
    if (!m_pCurrent) {
        ShowMember();
        return;
    }
    m_edit.SetMemberGender(*m_pCurrent, nGender);
    // Only the buttons follow; the factor box keeps its text until the member is
    // shown again, while the list shows the new factor at once.
    m_pMale->setChecked(nGender == FamilyMember::kMale);
    m_pFemale->setChecked(nGender == FamilyMember::kFemale);
    FillList();
}

void FamilyPage::OnBirthdayLeft()
{
    if (!m_pCurrent)
        return;
    Date birthday;
    if (!Date::Parse(m_pBirthday->text().toStdString(), birthday) || !birthday.IsValid())
        birthday = Clock::Now().DatePart();
    m_edit.SetMemberBirthday(*m_pCurrent, birthday);
    // The box keeps the text as typed.
    m_pFactor->setText(Factor(m_pCurrent->GetFactor()));
    FillList();
}

void FamilyPage::OnCustomFactor(bool bChecked)
{
    if (!m_pCurrent) {
        ShowMember();
        return;
    }
    m_edit.SetMemberCustomFactor(*m_pCurrent, bChecked);
    m_pFactor->setEnabled(bChecked);
    FillList();
    ShowMember();
}

void FamilyPage::OnFactorLeft()
{
    if (!m_pCurrent)
        return;
    const double dValue = TextToDecimal(m_pFactor->text().toStdString());
    m_edit.SetMemberFactor(*m_pCurrent, dValue);
    m_pFactor->setText(Factor(dValue));
    FillList();
}

void FamilyPage::ApplyPage(bool bKeep)
{
    if (m_bEditOpen) {
        m_bEditOpen = false;
        // The current member may not survive a cancel.
        m_pCurrent = nullptr;
        m_edit.EndFamilyEdit(bKeep);
    }
    hide();
}

bool FamilyPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pList->viewport()) {
        if (SetupDialog::IsListClick(m_pList, pWatched, pEvent))
            OnListClicked();
    } else if (pWatched == m_pBirthday && SetupDialog::IsLeavingBox(pEvent)) {
        OnBirthdayLeft();
    } else if (pWatched == m_pFactor && SetupDialog::IsLeavingBox(pEvent)) {
        OnFactorLeft();
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void FamilyPage::keyPressEvent(QKeyEvent* pEvent)
{
    if (!SetupDialog::SwallowPageKey(pEvent))
        QWidget::keyPressEvent(pEvent);
}
