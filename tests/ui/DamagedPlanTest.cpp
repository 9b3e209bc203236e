// SPDX-License-Identifier: GPL-3.0-or-later
// A plan whose file was cut short opens with a warning that names it and says
// what looks wrong, shows what could be read, and is not saved over without a
// question whose default keeps the file. Opening a plan also removes what killed
// saves of it left beside it, unless another running copy has it open.

#include <QDir>
#include <QFile>

#include "UiTestSupport.h"
#include "desktop/RecoveryManager.h"
#include "document/FileDamage.h"
#include "document/PantryFile.h"

using namespace provisio;

namespace {

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class DamagedPlanTest : public MainWindowTest {
protected:
    // The fixture plan without its last n bytes, as plan.pvo.
    QString CutPlan(int nDropped)
    {
        const QByteArray whole = ReadAll(TestDataPath(QStringLiteral("catalog.pvo")));
        const QString strPath = m_dir.filePath(QStringLiteral("plan.pvo"));
        WriteAll(strPath, whole.left(whole.size() - nDropped));
        return strPath;
    }
};

}  // namespace

TEST_F(DamagedPlanTest, EveryCutThroughThePlanIsWarnedAboutWhenItLooksDamaged)
{
    const QByteArray whole = ReadAll(TestDataPath(QStringLiteral("catalog.pvo")));
    const qsizetype islesAt = whole.indexOf("[Isles]");
    const qsizetype pantryAt = whole.indexOf("[Pantry]");
    const QString strPath = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("plan.pvo")));
    // From the shortest cut that still has the ten rows of a plan, every 50 bytes,
    // the catalog whole without the pantry, and the whole file.
    qsizetype nFirst = 0;
    for (int nRows = 0; nRows < 10; ++nRows)
        nFirst = whole.indexOf('\n', nFirst) + 1;
    std::vector<qsizetype> cuts = {pantryAt, whole.size()};
    for (qsizetype n = nFirst; n < whole.size(); n += 50)
        cuts.push_back(n);
    for (const qsizetype n : cuts) {
        SCOPED_TRACE(n);
        WriteAll(m_dir.filePath(QStringLiteral("plan.pvo")), whole.left(n));
        m_prompts.m_errors.clear();
        PlanDocument* pDoc = m_main->OpenDocumentFile(strPath);
        ASSERT_NE(pDoc, nullptr) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
        const bool bInsideRow = whole.at(n - 1) != '\n';
        const bool bNoPantry = n > islesAt && n <= pantryAt;
        if (!bInsideRow && !bNoPantry) {
            EXPECT_TRUE(m_prompts.m_errors.isEmpty()) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(m_prompts.m_errors.size(), 1);
            const QString strWarning = m_prompts.m_errors.front();
            EXPECT_TRUE(strWarning.startsWith(strPath + QStringLiteral(" looks damaged: it ")))
                << strWarning.toStdString();
            EXPECT_EQ(strWarning.contains(QStringLiteral("ends in the middle of a row")), bInsideRow)
                << strWarning.toStdString();
            EXPECT_EQ(strWarning.contains(QStringLiteral("has no pantry section")), bNoPantry)
                << strWarning.toStdString();
        }
        // What could be read is shown.
        EXPECT_EQ(m_main->GetPantryFrames(*pDoc).size(), 1);
        EXPECT_FALSE(pDoc->IsModified());
        Commands().close->trigger();
        ASSERT_TRUE(m_main->GetDocuments().empty());
    }
}

TEST_F(DamagedPlanTest, SaveAsksBeforeReplacingTheFileAndSaveAsIsTheWayOut)
{
    const QString strPath = CutPlan(3);
    const QByteArray cut = ReadAll(strPath);
    PlanDocument* pDoc = m_main->OpenDocumentFile(strPath);
    ASSERT_NE(pDoc, nullptr);
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    Commands().showLuxury->trigger();  // a change to save

    // Cancel: nothing written.
    m_prompts.m_damagedAnswers.push_back(Prompts::ChangedFileAnswer::Cancel);
    Commands().save->trigger();
    EXPECT_EQ(m_prompts.m_damagedQuestions,
              QStringList{QDir::toNativeSeparators(strPath) + QStringLiteral(": ends in the middle of a row")});
    EXPECT_EQ(ReadAll(strPath), cut);
    EXPECT_TRUE(pDoc->IsModified());

    // Save As: another file; the damaged one stays as it is, and the plan now
    // belongs to the new file, which saves without a question.
    const QString strOther = m_dir.filePath(QStringLiteral("rescued.pvo"));
    m_prompts.m_saveName = strOther;
    m_prompts.m_damagedAnswers.push_back(Prompts::ChangedFileAnswer::SaveAs);
    Commands().save->trigger();
    EXPECT_EQ(m_prompts.m_damagedQuestions.size(), 2);
    EXPECT_EQ(ReadAll(strPath), cut);
    EXPECT_EQ(ReadAll(strOther).toStdString(), PantryFile::ToText(*pDoc));
    EXPECT_FALSE(pDoc->IsModified());
    Commands().showLuxury->trigger();
    Commands().save->trigger();
    EXPECT_EQ(m_prompts.m_damagedQuestions.size(), 2);
    EXPECT_EQ(ReadAll(strOther).toStdString(), PantryFile::ToText(*pDoc));
}

TEST_F(DamagedPlanTest, ReplacingTheFileIsAskedOnce)
{
    const QString strPath = CutPlan(3);
    PlanDocument* pDoc = m_main->OpenDocumentFile(strPath);
    ASSERT_NE(pDoc, nullptr);
    m_prompts.m_damagedAnswers.push_back(Prompts::ChangedFileAnswer::Overwrite);
    Commands().save->trigger();
    EXPECT_EQ(m_prompts.m_damagedQuestions.size(), 1);
    EXPECT_EQ(ReadAll(strPath).toStdString(), PantryFile::ToText(*pDoc));
    EXPECT_FALSE(PantryFile::Inspect(strPath.toStdString()).IsDamaged());
    Commands().showLuxury->trigger();
    Commands().save->trigger();
    EXPECT_EQ(m_prompts.m_damagedQuestions.size(), 1);
}

TEST_F(DamagedPlanTest, OpeningAPlanRemovesWhatKilledSavesLeftUnlessAnotherCopyHasItOpen)
{
    const QString strPlan = CatalogCopy();
    const QString strLeftover = m_dir.filePath(QStringLiteral(".catalog.pvo.Xy12Zw"));
    const QString strOther = m_dir.filePath(QStringLiteral(".catalog.pvo.notes1"));
    WriteAll(strLeftover, "[Version]\r\n3\r\n[Go");
    WriteAll(strOther, "my own notes");

    // Another running copy has the plan open: its save may be under way.
    RecoveryManager mine(m_dir.filePath(QStringLiteral("recovery")));
    RecoveryManager theirs(m_dir.filePath(QStringLiteral("recovery")));
    m_main->SetRecoveryManager(&mine);
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> detach(
        m_main.get(), [](MainWindow* p) { p->SetRecoveryManager(nullptr); });
    PlanDocument elsewhere;
    std::string strError;
    ASSERT_TRUE(elsewhere.OnOpenDocument(strPlan.toStdString(), &strError)) << strError;
    theirs.Watch(elsewhere);
    m_prompts.m_openAnyway.push_back(true);
    ASSERT_NE(m_main->OpenDocumentFile(strPlan), nullptr);
    EXPECT_TRUE(QFile::exists(strLeftover));
    Commands().close->trigger();
    ASSERT_TRUE(m_main->GetDocuments().empty());

    theirs.Forget(elsewhere);
    ASSERT_NE(m_main->OpenDocumentFile(strPlan), nullptr);
    EXPECT_FALSE(QFile::exists(strLeftover));
    EXPECT_TRUE(QFile::exists(strOther));
    Commands().close->trigger();
}
