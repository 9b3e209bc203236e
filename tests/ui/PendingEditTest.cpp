// SPDX-License-Identifier: GPL-3.0-or-later
// A value typed into a box of the detail form and not yet left is never lost: every
// command that saves, closes, exports or reads the whole plan writes it first, and
// a value the form refuses stops the command.

#include <QComboBox>
#include <QLineEdit>

#include "FoodstuffFormTestSupport.h"
#include "ReportTestSupport.h"
#include "desktop/RecoveryManager.h"
#include "reports/ExportReport.h"

using namespace provisio;

namespace {

// One kind of box: where to type, what, and how the plan stores it (Wheat, 101, of
// the fixture plan: 300 lb per year, 45 cents, 360 months, Costco).
struct PendingBox {
    // Object name of the QLineEdit to type into. "vendor" is the exception: it is found through
    // the vendorChoice combo box's own line edit.
    const char* pszBox;
    const char* pszTyped;
    // Checks the plan's stored form, not the typed text: "3 years" must arrive as 36 and "1.25" as
    // 125.
    std::function<bool(const Foodstuff&)> stored;
};

// Built once on first call and shared by every test. Order matters: NewWindowAndSetupSeeTheValue
// takes index 2 as the quantity box.
const std::vector<PendingBox>& PendingBoxes()
{
    static const std::vector<PendingBox> boxes = {
        {"shelfLife", "3 years", [](const Foodstuff& f) { return f.m_shelfLife == 36; }},
        {"unitCost", "1.25", [](const Foodstuff& f) { return f.m_cost == 125; }},
        {"quantity", "42", [](const Foodstuff& f) { return f.m_quantity == 42; }},
        {"unit", "sack", [](const Foodstuff& f) { return f.m_unit == "sack"; }},
        {"vendor", "Aldi", [](const Foodstuff& f) { return f.m_vendor == "Aldi"; }},
    };
    return boxes;
}

// A view that refuses whatever is pending, as a form would refuse an invalid value.
class RefusingView : public DocumentView {
public:
    // Ignores every update; the view exists only to be asked before a command runs.
    void OnUpdate(DocumentView*, const UpdateHint*) override {}
    // Counts each time a command asks, then refuses with false, so each command should stop at
    // this view.
    bool CommitPendingEdits() override
    {
        ++m_asked;
        return false;
    }
    int m_asked = 0;
};

class PendingEditTest : public MainWindowTest {
protected:
    // Opens the plan, selects Wheat and types into the box, which keeps the focus.
    QWidget* TypeIntoBox(const PendingBox& box)
    {
        PlanDocument& doc = OpenCatalog();
        // Clears the flag so the check below can tell whether typing alone already wrote the value
        // into the plan.
        doc.SetModifiedFlag(false);
        // Selecting Wheat, id 101, fills the detail form with its figures.
        Select(Tree(), 101);
        FoodstuffForm* pForm = Frame().GetFoodstuffForm();
        QLineEdit* pEdit = nullptr;
        if (std::string_view(box.pszBox) == "vendor")
            pEdit = pForm->findChild<QComboBox*>(QStringLiteral("vendorChoice"))->lineEdit();
        else
            pEdit = pForm->findChild<QLineEdit*>(QString::fromLatin1(box.pszBox));
        // After this the text sits in the box with the focus still there; nothing has left the box
        // yet.
        TypeInto(pEdit, QString::fromUtf8(box.pszTyped));
        // The vendor's text part passes its focus on to the box around it.
        QWidget* pFocus = pEdit->focusProxy() ? pEdit->focusProxy() : pEdit;
        // The box must still hold the focus, or a focus change could have written the value and
        // hidden what the tests check.
        EXPECT_EQ(QApplication::focusWidget(), pFocus);
        // Still unmodified proves the value is pending, so any later write is the command's doing.
        EXPECT_FALSE(doc.IsModified()) << "the box was left too early";
        // Callers compare later focus against this widget, the combo box for the vendor.
        return pFocus;
    }
    // The plan as the file on disk holds it.
    std::unique_ptr<PlanDocument> Reread()
    {
        // A separate document read from the saved file, so checks see what reached the disk rather
        // than the live plan.
        auto pDoc = std::make_unique<PlanDocument>();
        std::string strError;
        // On failure the error is recorded but the empty document is still returned, so the
        // caller's check fails too.
        EXPECT_TRUE(pDoc->OnOpenDocument(CatalogCopy().toStdString(), &strError)) << strError;
        return pDoc;
    }
    // Assumes the plan holds foodstuff 101 and dereferences the lookup directly.
    const Foodstuff& Wheat(const PlanDocument& doc) { return *doc.GetMarket().FindFoodstuff(101); }
};

}  // namespace

TEST_F(PendingEditTest, SaveWritesTheValueStillInTheBoxAndTheBoxKeepsTheFocus)
{
    for (const PendingBox& box : PendingBoxes()) {
        SCOPED_TRACE(box.pszBox);
        QWidget* pEdit = TypeIntoBox(box);
        // Taken after TypeIntoBox, because that call opens the plan this loop works on.
        PlanDocument& doc = *m_main->GetDocuments().front();
        Commands().save->trigger();
        EXPECT_TRUE(box.stored(Wheat(*Reread())));
        // Saving clears the flag only because the pending value was written before the file was.
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(QApplication::focusWidget(), pEdit);
        Commands().close->trigger();
        ASSERT_TRUE(m_main->GetDocuments().empty());
        // Close asks nothing, since the save already covered the pending value.
        EXPECT_TRUE(m_prompts.m_saveQuestions.isEmpty());
        // Removes the saved copy before the next box opens the plan again.
        QFile::remove(CatalogCopy());
    }
}

TEST_F(PendingEditTest, TheWindowsCloseButtonAsksAndSaveWritesTheValue)
{
    for (const PendingBox& box : PendingBoxes()) {
        SCOPED_TRACE(box.pszBox);
        TypeIntoBox(box);
        // The answer is queued before the close, because the question comes during it.
        m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Save);
        Frame().close();
        EXPECT_EQ(m_prompts.m_saveQuestions, QStringList{QStringLiteral("catalog.pvo")});
        EXPECT_TRUE(m_main->GetDocuments().empty());
        EXPECT_TRUE(box.stored(Wheat(*Reread())));
        // Cleared so the next box's question list starts empty.
        m_prompts.m_saveQuestions.clear();
        QFile::remove(CatalogCopy());
    }
}

TEST_F(PendingEditTest, ExitAsksAndSaveWritesTheValue)
{
    for (const PendingBox& box : PendingBoxes()) {
        SCOPED_TRACE(box.pszBox);
        TypeIntoBox(box);
        m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Save);
        // Exit must write the pending value before it asks about saving the plan.
        Commands().exit->trigger();
        EXPECT_EQ(m_prompts.m_saveQuestions, QStringList{QStringLiteral("catalog.pvo")});
        EXPECT_TRUE(m_main->GetDocuments().empty());
        EXPECT_TRUE(box.stored(Wheat(*Reread())));
        m_prompts.m_saveQuestions.clear();
        QFile::remove(CatalogCopy());
        // Exit leaves the main window hidden, so it is shown and made active again before the next
        // box.
        m_main->show();
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    }
}

TEST_F(PendingEditTest, NewWindowAndSetupSeeTheValue)
{
    const PendingBox& box = PendingBoxes()[2];  // quantity
    TypeIntoBox(box);
    PlanDocument& doc = *m_main->GetDocuments().front();
    // Opening a second window writes the quantity into the live plan, marking it modified without
    // saving.
    Commands().newWindow->trigger();
    EXPECT_TRUE(box.stored(Wheat(doc)));
    EXPECT_TRUE(doc.IsModified());
    // The plan now has two pantry frames, the old one and the new one.
    EXPECT_EQ(m_main->GetPantryFrames(doc).size(), 2);

    // Resets the flag and reselects Wheat so a fresh value, the unit "bag", is pending for Setup.
    doc.SetModifiedFlag(false);
    Select(Tree(), 101);
    TypeInto(Frame().GetFoodstuffForm()->findChild<QLineEdit*>(QStringLiteral("unit")), QStringLiteral("bag"));
    int nSetups = 0;
    // The maker runs when Setup opens its dialog, so the check inside it proves the value was
    // written first.
    m_main->SetSetupDialogMaker([&](PlanDocument& d, QWidget* pParent) {
        ++nSetups;
        EXPECT_EQ(d.GetMarket().FindFoodstuff(101)->m_unit, "bag");
        return new QDialog(pParent);
    });
    Commands().setup->trigger();
    // Exactly one dialog was made, so the check inside the maker really ran.
    EXPECT_EQ(nSetups, 1);
}

namespace {

// A label of the catalog tree opened for typing and typed into, without Enter.
QLineEdit* TypeLabel(CatalogTree& tree, std::int32_t id, const QString& strText)
{
    // Opens the tree's rename editor on the node, which becomes the current index's widget.
    tree.EditNode(tree.FindNode(id));
    auto* pEditor = qobject_cast<QLineEdit*>(tree.indexWidget(tree.currentIndex()));
    // Null when the editor is not a QLineEdit; callers assert on this.
    if (!pEditor)
        return nullptr;
    // Selects the old label so the typed text replaces it rather than adding to it.
    pEditor->selectAll();
    QTest::keyClicks(pEditor, strText);
    // The editor keeps the focus, so the rename is still unfinished.
    EXPECT_EQ(QApplication::focusWidget(), pEditor);
    return pEditor;
}

// The commands a label still being typed must reach the plan before; each says
// whether it closes the plan (then the close question is answered Save).
struct LabelRoute {
    const char* pszName;
    // True for routes that close the plan; only those queue a Save answer and expect a question.
    bool bCloses;
    std::function<void(MainWindow&, PantryWindow&)> run;
};

}  // namespace

TEST_F(PendingEditTest, ALabelStillBeingTypedInTheTreeIsRenamedBeforeSaveAndClose)
{
    const std::vector<LabelRoute> routes = {
        {"Save", false, [](MainWindow& main, PantryWindow&) { main.GetCommands().save->trigger(); }},
        {"the window's close button", true, [](MainWindow&, PantryWindow& frame) { frame.close(); }},
        {"Close", true, [](MainWindow& main, PantryWindow&) { main.GetCommands().close->trigger(); }},
        {"Exit", true, [](MainWindow& main, PantryWindow&) { main.GetCommands().exit->trigger(); }},
    };
    for (const LabelRoute& route : routes) {
        SCOPED_TRACE(route.pszName);
        PlanDocument& doc = OpenCatalog();
        CatalogTree& tree = Tree();
        // Renames Wheat to Durum without pressing Enter.
        ASSERT_NE(TypeLabel(tree, 101, QStringLiteral("Durum")), nullptr);
        // The model still says Wheat, so the rename has not been applied yet.
        EXPECT_EQ(Wheat(doc).m_name, "Wheat") << "the label was finished too early";
        EXPECT_FALSE(doc.IsModified());
        if (route.bCloses)
            m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Save);
        route.run(*m_main, Frame());
        // Every route, closing or not, must leave Durum in the file on disk.
        EXPECT_EQ(Wheat(*Reread()).m_name, "Durum");
        if (route.bCloses) {
            EXPECT_EQ(m_prompts.m_saveQuestions, QStringList{QStringLiteral("catalog.pvo")});
            EXPECT_TRUE(m_main->GetDocuments().empty());
        } else {
            EXPECT_FALSE(doc.IsModified());
            // The save route also closes the rename editor, shows the new label and gives the
            // focus back to the tree.
            EXPECT_EQ(tree.indexWidget(tree.currentIndex()), nullptr) << "the edit box is still open";
            EXPECT_EQ(tree.FindNode(101).data().toString(), QStringLiteral("Durum"));
            EXPECT_EQ(QApplication::focusWidget(), &tree);
            Commands().close->trigger();
            // Already saved, so Close asks nothing.
            EXPECT_TRUE(m_prompts.m_saveQuestions.isEmpty());
        }
        ASSERT_TRUE(m_main->GetDocuments().empty());
        m_prompts.m_saveQuestions.clear();
        QFile::remove(CatalogCopy());
        // Only the Exit route hides the main window; it is restored for the next route.
        if (!m_main->isVisible()) {
            m_main->show();
            m_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
        }
    }
}

TEST_F(PendingEditTest, SetupSeesALabelStillBeingTyped)
{
    PlanDocument& doc = OpenCatalog();
    // Renames aisle 3; Setup must see the new name before its dialog is built.
    ASSERT_NE(TypeLabel(Tree(), 3, QStringLiteral("Tins")), nullptr);
    std::string strSeen;
    m_main->SetSetupDialogMaker([&](PlanDocument& d, QWidget* pParent) {
        strSeen = d.GetMarket().FindAisle(3)->m_name;
        return new QDialog(pParent);
    });
    Commands().setup->trigger();
    EXPECT_EQ(strSeen, "Tins");
    // The rename reached the live plan but was not saved.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PendingEditTest, ARefusedValueStopsEveryCommand)
{
    PlanDocument& doc = OpenCatalog();
    // The file's bytes before anything happens, or empty if it cannot be read, for comparison at
    // the end.
    const QByteArray before = [this] {
        QFile file(CatalogCopy());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Without a real change, closing would skip the question and the check that none was asked
    // would prove nothing.
    Commands().showLuxury->trigger();  // a real change, so closing would ask
    RefusingView refusing;
    doc.AddView(&refusing);
    // A Save As that got through would write here, so the file's absence shows it stopped.
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("other.pvo"));
    using C = MainWindow::Commands;
    // Five commands plus the frame's close give the six asks checked below.
    for (MainCommand command : {&C::save, &C::saveAs, &C::close, &C::newWindow, &C::exit})
        Action(command).trigger();
    Frame().close();
    EXPECT_EQ(refusing.m_asked, 6);
    // The refusal stops each command before any save question or name proposal.
    EXPECT_TRUE(m_prompts.m_saveQuestions.isEmpty());
    EXPECT_TRUE(m_prompts.m_proposed.isEmpty());
    EXPECT_FALSE(QFile::exists(m_prompts.m_saveName));
    QFile file(CatalogCopy());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Nothing closed: one plan, one frame, and the main window still visible.
    EXPECT_EQ(m_main->GetDocuments().size(), 1u);
    EXPECT_EQ(m_main->GetPantryFrames(doc).size(), 1);
    EXPECT_TRUE(m_main->isVisible());
    // Detached before the local view goes out of scope.
    doc.RemoveView(&refusing);
    // Gives the still-changed plan a Discard answer for any later close.
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
}

TEST_F(ReportWindowTest, AReportOpenedWhileAValueIsInTheBoxShowsAndExportsIt)
{
    PlanDocument& doc = NewPlan();
    // Peaches' stored vendor is Costco; Aldi is typed over it below.
    Select(Tree(), 301);  // Peaches, sold at Costco
    QLineEdit* pVendor = Frame().GetFoodstuffForm()->findChild<QComboBox*>(QStringLiteral("vendorChoice"))->lineEdit();
    TypeInto(pVendor, QStringLiteral("Aldi"));
    ASSERT_EQ(QApplication::focusWidget(), pVendor->focusProxy());
    // Opening the report writes the pending vendor, as the next check shows.
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(301)->m_vendor, "Aldi");
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("Summary.txt"));
    Commands().exportReport->trigger();
    QFile file(m_prompts.m_saveName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string bytes = file.readAll().toStdString();
    // The exported file matches the report's rows exactly, so those rows already held the new
    // vendor.
    EXPECT_EQ(bytes, ExportReport::ToBytes(view.GetRows()));
    EXPECT_NE(bytes.find("\tAldi\t"), std::string::npos) << bytes;
    // No row pairs Costco with Survival any more; the vendor column now reads Aldi.
    EXPECT_EQ(bytes.find("Costco\tSurvival"), std::string::npos) << bytes;
}

// ---- Enter, and Undo beside a box.

TEST_F(PendingEditTest, EnterWritesTheValueAsLeavingTheBoxDoesAndTheBoxKeepsTheFocus)
{
    RecoveryManager recovery(m_dir.filePath(QStringLiteral("recovery")));
    recovery.SetDelays(50, 30000);
    m_main->SetRecoveryManager(&recovery);
    // The deleter detaches the recovery manager when the test leaves, even through an ASSERT.
    // Being declared after recovery, it runs before recovery is destroyed.
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> detach(
        m_main.get(), [](MainWindow* p) { p->SetRecoveryManager(nullptr); });
    for (const PendingBox& box : PendingBoxes()) {
        SCOPED_TRACE(box.pszBox);
        // One grown-up, so that Wheat is needed and its figures say so.
        PlanDocument& opened = OpenCatalog();
        // Adding one adult makes Wheat needed, so its required and balance figures mean something.
        opened.GetFamily().AddMember(std::make_unique<FamilyMember>("Ann", 1, Date::FromYmd(1980, 5, 1)));
        opened.UpdateAllViews(nullptr, HintType::DocumentChanged);
        QWidget* pFocus = TypeIntoBox(box);
        FoodstuffForm* pForm = Frame().GetFoodstuffForm();
        // Snapshot of the figures before Enter, for comparison with those after it.
        const QString strFigures = pForm->findChild<QLabel*>(QStringLiteral("totalRequired"))->text() +
                                   QLatin1Char('|') + pForm->findChild<QLabel*>(QStringLiteral("balance"))->text();
        PlanDocument& doc = *m_main->GetDocuments().front();
        // Enter must write the value as leaving the box would, but keep the focus in the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(box.stored(Wheat(doc)));
        EXPECT_TRUE(doc.IsModified());
        // The write became an undoable step.
        EXPECT_TRUE(doc.GetEditor().CanUndo());
        EXPECT_EQ(QApplication::focusWidget(), pFocus);
        const QString strNow = pForm->findChild<QLabel*>(QStringLiteral("totalRequired"))->text() + QLatin1Char('|') +
                               pForm->findChild<QLabel*>(QStringLiteral("balance"))->text();
        // The quantity changes what is required, the cost what the lacking part costs.
        if (std::string_view(box.pszBox) == "quantity" || std::string_view(box.pszBox) == "unitCost") {
            EXPECT_NE(strNow, strFigures);
        }
        // A recovery copy follows, holding the value.
        const QString strRecovery = recovery.RecoveryFileOf(doc);
        // The recovery copy is written some time later, so the test polls for up to 10000 ms.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(strRecovery); }, 10000));
        std::string strError;
        // Retries until the copy both parses and holds the value, since an early copy may not hold
        // it yet.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                PlanDocument attempt;
                return attempt.OnRecoverDocument(strRecovery.toStdString(), &strError) && box.stored(Wheat(attempt));
            },
            10000));
        // Discard keeps the file unchanged for the next box.
        m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
        Commands().close->trigger();
        ASSERT_TRUE(m_main->GetDocuments().empty());
        QFile::remove(CatalogCopy());
    }
}

TEST_F(PendingEditTest, UndoPutsATypedValueBackBeforeItTakesBackAStep)
{
    for (const PendingBox& box : PendingBoxes()) {
        SCOPED_TRACE(box.pszBox);
        PlanDocument& doc = OpenCatalog();
        // An earlier undoable step, vendor "Earlier" on foodstuff 103, lets the test tell the two
        // Undo presses apart.
        ASSERT_TRUE(doc.GetEditor().SetVendor(nullptr, 103, "Earlier"));
        const Foodstuff before = Wheat(doc);
        QWidget* pFocus = TypeIntoBox(box);
        // For the vendor the focus is on the combo box, so its line edit is fetched instead.
        auto* pEdit = qobject_cast<QLineEdit*>(pFocus);
        if (!pEdit)
            pEdit = qobject_cast<QComboBox*>(pFocus)->lineEdit();
        ASSERT_TRUE(Commands().undo->isEnabled());

        // The first Undo: the box shows the plan's value again, and that is all.
        Commands().undo->trigger();
        // The first Undo only drops the pending text; the step on 103 stays and the box keeps the
        // focus.
        EXPECT_NE(pEdit->text(), QString::fromUtf8(box.pszTyped));
        EXPECT_FALSE(box.stored(Wheat(doc)));
        EXPECT_EQ(doc.GetMarket().FindFoodstuff(103)->m_vendor, "Earlier");
        EXPECT_EQ(QApplication::focusWidget(), pFocus);
        // Leaving the box now writes nothing.
        Tree().setFocus();
        // After that Undo, leaving the box writes nothing; every field still matches the copy
        // taken before typing.
        EXPECT_EQ(Wheat(doc).m_quantity, before.m_quantity);
        EXPECT_EQ(Wheat(doc).m_cost, before.m_cost);
        EXPECT_EQ(Wheat(doc).m_shelfLife, before.m_shelfLife);
        EXPECT_EQ(Wheat(doc).m_unit, before.m_unit);
        EXPECT_EQ(Wheat(doc).m_vendor, before.m_vendor);

        // The next Undo takes back the last step.
        pEdit->setFocus();
        // Focus goes back into the box, so this Undo now takes back the vendor step, leaving 103's
        // vendor empty.
        Commands().undo->trigger();
        EXPECT_EQ(doc.GetMarket().FindFoodstuff(103)->m_vendor, "");
        EXPECT_FALSE(doc.GetEditor().CanUndo());
        m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
        Commands().close->trigger();
        ASSERT_TRUE(m_main->GetDocuments().empty());
        QFile::remove(CatalogCopy());
    }
}

TEST_F(PendingEditTest, UndoPutsTheRenameBoxBackAndCtrlZUndoesTheTyping)
{
    PlanDocument& doc = OpenCatalog();
    ASSERT_TRUE(doc.GetEditor().SetVendor(nullptr, 103, "Earlier"));
    CatalogTree& tree = Tree();
    QLineEdit* pLabel = TypeLabel(tree, 101, QStringLiteral("Durum"));
    ASSERT_NE(pLabel, nullptr);
    // The first Undo puts back the old label but leaves the editor open with the focus.
    Commands().undo->trigger();
    EXPECT_EQ(pLabel->text(), QStringLiteral("Wheat"));
    EXPECT_EQ(QApplication::focusWidget(), pLabel) << "the box is still open";
    EXPECT_EQ(Wheat(doc).m_name, "Wheat");
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(103)->m_vendor, "Earlier");
    // The second Undo takes back the vendor step made before the rename.
    Commands().undo->trigger();
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(103)->m_vendor, "");

    // Ctrl+Z inside a box is the box's own: it takes back the typing, not a step.
    ASSERT_TRUE(doc.GetEditor().SetVendor(nullptr, 103, "Again"));
    Select(tree, 101);
    auto* pQuantity = Frame().GetFoodstuffForm()->findChild<QLineEdit*>(QStringLiteral("quantity"));
    TypeInto(pQuantity, QStringLiteral("42"));
    // Ctrl+Z inside the box undoes the typing and leaves the plan's undo steps alone; "Again"
    // survives.
    QTest::keyClick(pQuantity, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(pQuantity->text(), QStringLiteral("42"));
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(103)->m_vendor, "Again");
    EXPECT_EQ(QApplication::focusWidget(), pQuantity);
}
