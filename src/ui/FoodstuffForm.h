// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The detail form: the right pane of a pantry window. It shows what the catalog tree
// beside it has selected: every field of a foodstuff (edited in place and written
// through the document's editor), its purchases with the buttons to record, change, delete
// and use them, and its figures with the "Percent Complete" pie; a summary for an
// aisle; and in every state the goal date, purchase interval and goal balance.
// The form scrolls when the pane is smaller than the form.

#include <QScrollArea>
#include <cstdint>
#include <string>

#include "document/DocumentView.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace provisio {

class Aisle;
class Foodstuff;
class PantryItem;
class PlanEditor;
class PiePercent;
class Prompts;
class Purchase;
class PlanDocument;

class FoodstuffForm : public QScrollArea, public DocumentView {
    Q_OBJECT
public:
    // Modal dialogs (purchase details, usage) are run through prompts.
    FoodstuffForm(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);
    ~FoodstuffForm() override;

    PlanDocument* GetDocument() const { return m_doc; }
    // Attaches to the document and shows the nothing-shown state.
    void OnInitialUpdate();
    void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) override;
    // The box with the focus is written as if it were left and entered again.
    bool CommitPendingEdits() override;
    // The box with the focus takes the plan's value again, in the form it shows while
    // typed in; true when it held another text.
    bool RevertPendingEdit() override;
    // Detaches from the document (the window is closing before the document goes).
    void DetachDocument();
    // An aisle or foodstuff is about to be destroyed: stop pointing at it.
    void LetGo(const Aisle* pAisle, const Foodstuff* pFoodstuff) override;

    // Fills every control from m_aisle and m_foodstuff.
    void Refresh();
    // The goal line, the goal balance and, for a foodstuff, its figures.
    void RefreshBalances();
    // The purchase list from m_pantryItem, oldest purchase date first.
    void FillPurchaseList();

    // The four buttons; Edit also answers a double-click on a purchase row.
    void OnPurchase();
    void OnThrowAway();
    // Use (false) or Throw Away (true): the quantity asked for is taken out.
    void TakeFromStorage(bool bThrowAway);
    void OnEditPurchase();
    void OnDeletePurchase();
    void OnUse();

    // F6 from the tree: the focus goes to the control of the form that had it last,
    // else to the first one that takes it, so the person sees where typing goes.
    void TakeFocus();

    // The percent drawn by the pie; -1 when nothing is shown.
    int GetPercent() const { return m_percent; }

    Aisle* m_aisle = nullptr;
    Foodstuff* m_foodstuff = nullptr;
    PantryItem* m_pantryItem = nullptr;

    // How the form is laid out for the pane's width. Wide: the boxes side by side.
    // Narrow (a tiled or cascaded window): the Cost box under the Detail box, the
    // pie under the figures. Column (narrower still): besides, the group goes on a
    // line of its own and the figures under the purchases.
    enum class Shape { Wide, Narrow, Column };
    Shape GetShape() const { return m_shape; }
    bool IsNarrow() const { return m_shape != Shape::Wide; }
    // The least width the form needs in a shape, without a scroll bar.
    int GetShapeWidth(Shape shape) const { return m_shapeSizes[static_cast<int>(shape)].width(); }
    int GetWideWidth() const { return GetShapeWidth(Shape::Wide); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    // The form is built one box at a time; each builder makes the box's controls.
    void CreateControls();
    QGroupBox* BuildDetailBox();
    QGroupBox* BuildCostBox();
    QGroupBox* BuildPantryBox();
    QGridLayout* BuildStoreSentence(QGroupBox* pPantry);
    QVBoxLayout* BuildPurchaseButtons(QGroupBox* pPantry);
    void BuildPurchaseList(QGroupBox* pPantry);
    void SizePurchaseColumns();
    QGridLayout* BuildFigures(QGroupBox* pPantry);
    void SetTabOrder();
    void ConnectControls();
    void SetShape(Shape shape);
    void MeasureShapes();
    void FitShape();
    void ShowNothing();
    void ShowAisle();
    void ShowFoodstuff();
    void ShowPriorityPicture(std::int32_t nPriority);
    void FillGroupChoice();
    void UpdateFigures();
    PlanEditor& Editor() const;
    const Purchase* SelectedPurchase() const;
    bool HoldsPurchase(const Purchase* pPurchase) const;

    // Field handlers.
    void OnShelfLifeFocusIn();
    void OnShelfLifeFocusOut();
    void OnUnitFocusOut();
    void OnQuantityFocusOut();
    void OnCostFocusIn();
    void OnCostFocusOut();
    void OnTimeSelected(int nIndex);
    void OnGroupDropDown();
    void OnGroupSelected(int nIndex);
    void OnAisleDropDown();
    void OnAisleSelected(int nIndex);
    void OnPriorityDropDown();
    void OnPrioritySelected(int nIndex);
    void OnVendorDropDown();
    void OnVendorSelected(int nIndex);
    void OnVendorFocusOut();
    void StoreVendorText();
    void OnPurchaseSelectionChanged();
    // True while the form is being filled or a handler must not act.
    bool Quiet() const;

    PlanDocument* m_doc;
    Prompts& m_prompts;
    bool m_initialized = false;
    bool m_refreshing = false;
    int m_percent = -1;
    // The goal line's interval name; kept when the goal has no valid interval.
    std::string m_intervalName;
    // The unit-cost box's text when it got the focus.
    QString m_costOnFocus;

    QWidget* m_form = nullptr;
    QBoxLayout* m_topRow = nullptr;
    QBoxLayout* m_figuresRow = nullptr;
    QBoxLayout* m_lowerRow = nullptr;
    QGridLayout* m_sentence = nullptr;
    QLabel* m_forLabel = nullptr;
    // The least size of the form in each shape.
    QSize m_shapeSizes[3];
    Shape m_shape = Shape::Wide;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_storePicture = nullptr;
    QComboBox* m_aisleChoice = nullptr;
    QLabel* m_priorityPictures[3] = {nullptr, nullptr, nullptr};
    QComboBox* m_priorityChoice = nullptr;
    QLineEdit* m_shelfLifeBox = nullptr;
    QLineEdit* m_unitCost = nullptr;
    QLineEdit* m_quantityBox = nullptr;
    QLineEdit* m_unitBox = nullptr;
    QComboBox* m_timeChoice = nullptr;
    QComboBox* m_groupChoice = nullptr;
    QPushButton* m_purchaseButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_useButton = nullptr;
    QPushButton* m_throwAwayButton = nullptr;
    QTableWidget* m_purchaseList = nullptr;
    QLabel* m_requiredLabel = nullptr;
    QLabel* m_purchasedLabel = nullptr;
    QLabel* m_lackingLabel = nullptr;
    QLabel* m_spoilsLabel = nullptr;
    QLabel* m_spoils = nullptr;
    PiePercent* m_pie = nullptr;
    QLabel* m_balanceLabel = nullptr;
    QLabel* m_balance = nullptr;
    QLabel* m_goalBalance = nullptr;
    QComboBox* m_vendorChoice = nullptr;
    QLabel* m_goalDate = nullptr;
};

}  // namespace provisio
