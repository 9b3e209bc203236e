// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Family" page of the Setup dialog: the members of the household in a list
// (oldest first) and the fields of the one chosen. Edits go into the document's
// family as they are made (SetupEdit); the family keeps a copy from when the page opened, so that
// ApplyPage(false) puts back exactly the members (ids and order) of that moment.

#include <QWidget>

#include "document/SetupEdit.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace provisio {

class FamilyMember;
class PlanDocument;
class Prompts;

class FamilyPage : public QWidget {
    Q_OBJECT
public:
    // Columns of the member list.
    enum { COL_NAME = 0, COL_GENDER = 1, COL_BIRTHDAY = 2, COL_FACTOR = 3 };

    // Opens an edit of the document's family.
    // pPrompts refuses a birthday that is not a date; without it a message box does.
    explicit FamilyPage(PlanDocument& doc, QWidget* pParent = nullptr, Prompts* pPrompts = nullptr);
    // A page destroyed without ApplyPage drops its edits.
    ~FamilyPage() override;

    // bKeep: the edits stay; otherwise the family is put back as it was when the
    // page opened. The page is hidden either way and is to be destroyed by its owner.
    void ApplyPage(bool bKeep);

    // The member whose fields are shown, or null.
    FamilyMember* GetCurrentMember() const { return m_current; }
    // The member a row of the list stands for.
    FamilyMember* GetRowMember(int nRow) const;

    QTableWidget* GetMemberList() const { return m_list; }
    QPushButton* GetNewButton() const { return m_new; }
    QPushButton* GetDeleteButton() const { return m_delete; }
    QLineEdit* GetNameBox() const { return m_nameBox; }
    QRadioButton* GetMaleButton() const { return m_male; }
    QRadioButton* GetFemaleButton() const { return m_female; }
    QLineEdit* GetBirthdayBox() const { return m_birthdayBox; }
    QCheckBox* GetCustomFactorBox() const { return m_custom; }
    QLineEdit* GetFactorBox() const { return m_factorBox; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    QGroupBox* BuildOverviewBox();
    void BuildMemberList(QGroupBox* pOverview);
    QGroupBox* BuildDetailBox();
    void LayOutDetail(QGroupBox* pDetail);
    void SetTabOrder();
    void ConnectControls();
    void FillList();
    // The cells of row from pMember, where the row is.
    void FillRow(int nRow, const FamilyMember* pMember);
    // After a member's name, birthday or factor is changed: the list shows it, and
    // is sorted again unless the focus went to the list, whose click sorts it once
    // the clicked member is current (sorted before, the click would land on
    // whoever moved under it).
    void SortAfterEdit();
    void ShowMember();
    void MakeCurrent(FamilyMember* pMember);
    void OnListClicked();
    void OnNew();
    void OnDelete();
    void OnNameEdited(const QString& strText);
    void OnGender(int nGender);
    void OnBirthdayLeft();
    void OnCustomFactor(bool bChecked);
    void OnFactorLeft();
    void ShowInvalidDate();

    PlanDocument& m_doc;
    Prompts* m_prompts;
    SetupEdit m_edit;
    FamilyMember* m_current = nullptr;
    bool m_editOpen = false;
    // The list waits for the click that took the focus to it before it is sorted.
    bool m_sortPending = false;

    QTableWidget* m_list = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLineEdit* m_birthdayBox = nullptr;
    QCheckBox* m_custom = nullptr;
    QLineEdit* m_factorBox = nullptr;
};

}  // namespace provisio
