// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Vendors" page of the Setup dialog: every vendor name the catalog uses, once
// each in byte order. A name is renamed in place or deleted for all foodstuffs at
// once; the page only records these changes and applies them, in the order they
// were made, when the dialog ends with OK. Renames therefore chain (Alpha to Beta,
// then Beta to Gamma moves both to Gamma) and a rename onto another vendor's name
// merges the two.

#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace provisio {

class PlanDocument;

class VendorsPage : public QWidget {
    Q_OBJECT
public:
    // (old name, new name); a deletion has an empty new name.
    using Change = std::pair<std::string, std::string>;

    explicit VendorsPage(PlanDocument& doc, QWidget* pParent = nullptr);

    // bKeep: rewrites the vendor of every foodstuff of the catalog, change by
    // change. Otherwise the catalog is untouched. The page is hidden either way and
    // is to be destroyed by its owner.
    void ApplyPage(bool bKeep);

    const std::set<std::string>& GetVendorNames() const { return m_names; }
    const std::vector<Change>& GetChanges() const { return m_changes; }

    QListWidget* GetVendorList() const { return m_list; }
    QPushButton* GetDeleteButton() const { return m_delete; }
    QPushButton* GetEditButton() const { return m_editButton; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    QListWidgetItem* SelectedRow() const;
    void OnListClicked();
    void OnEdit();
    void OnDelete();
    void OnLabelEdited(QListWidgetItem* pItem);

    PlanDocument& m_doc;
    std::set<std::string> m_names;  // std::string orders byte by byte
    std::vector<Change> m_changes;

    QListWidget* m_list = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_editButton = nullptr;
};

}  // namespace provisio
