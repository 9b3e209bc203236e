// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing lost: recovery files while a plan has unsaved changes, recovery at the next
// start after a crash (a real second program killed with SIGKILL), two running
// programs that keep out of each other's way, a folder that cannot be written, and
// no silent overwrite of a file another program changed.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <fstream>
#include <iterator>

#include "UiTestSupport.h"
#include "app/ProvisioApp.h"
#include "desktop/RecoveryManager.h"
#include "document/PantryFile.h"
#include "document/RecoveryFile.h"
#include "ui/RecoveryDialog.h"

using namespace provisio;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares the same as an
// empty one.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates any existing content. ASSERT_TRUE in this void helper only leaves the helper on
// failure; the caller goes on running.
void WriteAll(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The edits the second program makes: purchases and renames, announced as the
// windows announce them.
void MakeEdits(PlanDocument& doc)
{
    // Foodstuffs 101, 201 and 203 and aisle 8 must exist in the plan, because FindFoodstuff and
    // FindAisle results are used without a null check. Each edit is followed by its hint, since
    // the recovery manager learns of changes through these hints.
    doc.GetPantry().AddPurchase(101, Clock::Now(), 4, Date::FromYmd(2031, 1, 1));
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 101);
    doc.GetPantry().AddPurchase(201, Clock::Now(), 6, Date::FromYmd(2029, 6, 30));
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 201);
    doc.GetMarket().FindFoodstuff(203)->m_name = "Apples";
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 203);
    doc.GetMarket().FindAisle(8)->m_name = "Spare";
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 8);
}

// ---- A main window with a recovery manager of its own.

class RecoveryWindowTest : public MainWindowTest {
protected:
    // Builds the manager on RecoveryFolder(), which is virtual so that a subclass can put the
    // folder somewhere else. SetDelays takes the quiet delay after the last change and the longest
    // delay, in milliseconds. The 150 ms quiet delay keeps these tests quick, and the main window
    // is given only a raw pointer.
    void PrepareMainWindow() override
    {
        m_recovery = std::make_unique<RecoveryManager>(RecoveryFolder());
        m_recovery->SetDelays(150, 30000);
        m_main->SetRecoveryManager(m_recovery.get());
    }
    virtual QString RecoveryFolder() { return m_dir.filePath(QStringLiteral("recovery")); }
    // Gives the recovery file's path even before that file exists, so tests can check that it is
    // absent.
    QString RecoveryFilePath(const PlanDocument& doc) const { return m_recovery->RecoveryFileOf(doc); }

    // The fixture owns the manager, so it outlives the main window's use of it for the whole test.
    std::unique_ptr<RecoveryManager> m_recovery;
};

}  // namespace

TEST_F(RecoveryWindowTest, UnsavedChangesAreKeptInARecoveryFileUntilSavedOrDiscarded)
{
    PlanDocument& doc = OpenCatalog();
    const QByteArray original = ReadAll(CatalogCopy());
    const QString strRecovery = RecoveryFilePath(doc);
    ASSERT_FALSE(strRecovery.isEmpty());
    EXPECT_TRUE(strRecovery.startsWith(m_dir.filePath(QStringLiteral("recovery/"))));
    // A freshly opened plan has no unsaved changes, so no recovery file exists yet.
    EXPECT_FALSE(QFile::exists(strRecovery));  // nothing unsaved yet

    MakeEdits(doc);
    EXPECT_FALSE(QFile::exists(strRecovery));  // written only once the changes settle
    // qWaitFor keeps the event loop running, which lets the quiet-delay timer fire. It polls for
    // up to 10 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(strRecovery); }, 10000));
    // Reading the recovery file into a fresh document must give the same text and the plan's path
    // name, so a recovered plan saves back to its own file.
    PlanDocument recovered;
    std::string strError;
    ASSERT_TRUE(recovered.OnRecoverDocument(strRecovery.toStdString(), &strError)) << strError;
    EXPECT_EQ(PantryFile::ToText(recovered), PantryFile::ToText(doc));
    EXPECT_EQ(recovered.GetPathName(), CatalogCopy().toStdString());
    EXPECT_EQ(ReadAll(CatalogCopy()), original);  // the plan's own file is left alone

    Commands().save->trigger();
    const QByteArray saved = ReadAll(CatalogCopy());
    EXPECT_EQ(saved.toStdString(), PantryFile::ToText(doc));
    EXPECT_FALSE(QFile::exists(strRecovery));
    // 400 ms is well past the 150 ms quiet delay, so a timer left pending by the save would have
    // rewritten the file by now.
    QTest::qWait(400);
    EXPECT_FALSE(QFile::exists(strRecovery));  // no write was still pending

    // A selection changes nothing and writes nothing.
    Select(Tree(), 101);
    QTest::qWait(400);
    EXPECT_FALSE(QFile::exists(strRecovery));

    Commands().showLuxury->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(strRecovery); }, 10000));
    // The Discard answer is queued before Close asks about saving. Closing without saving must
    // remove the recovery file and leave the saved plan untouched.
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
    Commands().close->trigger();
    EXPECT_TRUE(m_main->GetDocuments().empty());
    EXPECT_FALSE(QFile::exists(strRecovery));
    EXPECT_EQ(ReadAll(CatalogCopy()), saved);
}

TEST_F(RecoveryWindowTest, ChangesThatKeepComingAreKeptAtTheLongestDelay)
{
    // With a change every 100 ms, the 600 ms quiet delay keeps restarting, so only the 1500 ms
    // longest delay can trigger a write.
    m_recovery->SetDelays(600, 1500);
    PlanDocument& doc = OpenCatalog();
    const QString strRecovery = RecoveryFilePath(doc);
    QElapsedTimer timer;
    timer.start();
    qint64 nWrittenAt = -1;
    // A change every 100 ms for 5 s: the quiet delay never passes.
    while (timer.elapsed() < 5000 && nWrittenAt < 0) {
        Commands().showLuxury->trigger();
        QTest::qWait(100);
        if (QFile::exists(strRecovery))
            nWrittenAt = timer.elapsed();
    }
    ASSERT_GE(nWrittenAt, 0) << "no recovery file while changes kept coming";
    // The first change comes at about 0 ms and the write is due near 1500 ms. Polling every 100 ms
    // leaves slack, hence the bound of 1400.
    EXPECT_GE(nWrittenAt, 1400);
    // The plan is left modified, so a Discard answer is queued for the close that ends the test.
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
}

TEST_F(RecoveryWindowTest, TwoPlansKeepSeparateFilesAndAPlanWithoutChangesHasNone)
{
    PlanDocument& opened = OpenCatalog();
    PlanDocument* pNew = m_main->NewDocument();
    ASSERT_NE(pNew, nullptr);
    EXPECT_NE(RecoveryFilePath(opened), RecoveryFilePath(*pNew));
    // A never-saved plan gets its recovery file once a change hint arrives. Its header carries an
    // empty plan path and the new plan's title.
    pNew->UpdateAllViews(nullptr, HintType::DocumentChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(RecoveryFilePath(*pNew)); }, 10000));
    RecoveryFile::Header header;
    ASSERT_TRUE(RecoveryFile::ReadHeader(RecoveryFilePath(*pNew).toStdString(), header));
    EXPECT_EQ(header.m_planPath, "");
    EXPECT_EQ(header.m_title, "Provisio1");
    // The opened catalog was never changed, so it still has no file.
    EXPECT_FALSE(QFile::exists(RecoveryFilePath(opened)));
    // A plan that is made clean again without a save writes no state: its file goes.
    pNew->SetModifiedFlag(false);
    // WriteNow on a clean plan returns true and removes its file instead of writing one.
    EXPECT_TRUE(m_recovery->WriteNow(*pNew));
    EXPECT_FALSE(QFile::exists(RecoveryFilePath(*pNew)));
}

namespace {

// The recovery folder's place is taken by a path under a plain file: no folder can
// ever be made there, whoever runs the test.
class UnwritableRecoveryTest : public RecoveryWindowTest {
protected:
    // Writes a plain file named a-file and returns a path below it, so creating the recovery
    // folder always fails.
    QString RecoveryFolder() override
    {
        const QString strFile = m_dir.filePath(QStringLiteral("a-file"));
        WriteAll(strFile, "not a folder");
        return strFile + QStringLiteral("/recovery");
    }
};

}  // namespace

TEST_F(UnwritableRecoveryTest, EditingAndSavingGoOnAndTheStatusBarSaysWhyOnce)
{
    // The spy records every message from the start, so the count below includes messages shown
    // before the wait.
    QSignalSpy messages(m_main->statusBar(), &QStatusBar::messageChanged);
    PlanDocument& doc = OpenCatalog();
    Commands().showLuxury->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_main->statusBar()->currentMessage().contains(QStringLiteral("not being protected")); }, 10000));
    EXPECT_TRUE(
        m_main->statusBar()->currentMessage().startsWith(QStringLiteral("Unsaved changes are not being protected: ") +
                                                         m_dir.filePath(QStringLiteral("a-file/recovery"))))
        << m_main->statusBar()->currentMessage().toStdString();
    Commands().showStandard->trigger();
    // WriteNow returns false when the folder cannot be made.
    EXPECT_FALSE(m_recovery->WriteNow(doc));
    QTest::qWait(500);
    int nSaid = 0;
    // Two changes and a direct WriteNow yield exactly one warning, and no error dialog appears in
    // m_prompts.m_errors.
    for (const QList<QVariant>& args : messages)
        nSaid += args.value(0).toString().contains(QStringLiteral("not being protected")) ? 1 : 0;
    EXPECT_EQ(nSaid, 1);
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());

    Commands().save->trigger();
    EXPECT_FALSE(doc.IsModified());
    PlanDocument reread;
    // Rereading the saved file shows that saving still works while recovery does not.
    ASSERT_TRUE(reread.OnOpenDocument(CatalogCopy().toStdString()));
    EXPECT_EQ(reread.GetShownPriorities(), doc.GetShownPriorities());
}

TEST_F(RecoveryWindowTest, AWriteThatFailsOnTheWritersThreadIsReportedOnceAndSavingGoesOn)
{
    PlanDocument& doc = OpenCatalog();
    // The folder was usable at the start; now a plain file has taken its place.
    ASSERT_TRUE(QDir(m_recovery->GetFolder()).removeRecursively());
    WriteAll(m_recovery->GetFolder(), "not a folder");
    QSignalSpy lost(m_recovery.get(), &RecoveryManager::ProtectionLost);
    Commands().showLuxury->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lost.isEmpty(); }, 10000));
    // The first argument of ProtectionLost is a message that starts with the recovery file's path.
    EXPECT_TRUE(lost[0][0].toString().startsWith(RecoveryFilePath(doc))) << lost[0][0].toString().toStdString();
    EXPECT_TRUE(
        m_main->statusBar()->currentMessage().startsWith(QStringLiteral("Unsaved changes are not being protected: ")));
    Commands().showStandard->trigger();
    QTest::qWait(500);
    // The second change raises no second signal.
    EXPECT_EQ(lost.size(), 1);
    Commands().save->trigger();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
}

// ---- Changed on disk.

TEST_F(MainWindowTest, SaveAsksBeforeOverwritingAFileAnotherProgramChanged)
{
    // Each case gives the answer to the changed-file question, whether the plan file ends up
    // overwritten, and whether the plan is saved to another path.
    const struct {
        const char* pszName;
        Prompts::ChangedFileAnswer answer;
        bool bOverwritten;
        bool bSavedElsewhere;
    } cases[] = {
        {"Overwrite", Prompts::ChangedFileAnswer::Overwrite, true, false},
        {"Save As", Prompts::ChangedFileAnswer::SaveAs, false, true},
        {"Cancel", Prompts::ChangedFileAnswer::Cancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Removes the previous case's file so OpenCatalog starts each case from a fresh copy.
        QFile::remove(CatalogCopy());
        PlanDocument& doc = OpenCatalog();
        Commands().showLuxury->trigger();
        // Another program appends a purchase.
        const QByteArray changed = ReadAll(CatalogCopy()) + "1/2/2026,,9\r\n";
        WriteAll(CatalogCopy(), changed);
        const QString strElsewhere = m_dir.filePath(QStringLiteral("elsewhere.pvo"));
        QFile::remove(strElsewhere);
        // m_saveName answers Save As when that choice is taken.
        m_prompts.m_saveName = strElsewhere;
        m_prompts.m_changedAnswers.push_back(c.answer);
        Commands().save->trigger();
        EXPECT_EQ(m_prompts.m_changedQuestions, QStringList{CatalogCopy()});
        m_prompts.m_changedQuestions.clear();
        EXPECT_EQ(ReadAll(CatalogCopy()) != changed, c.bOverwritten);
        EXPECT_EQ(QFile::exists(strElsewhere), c.bSavedElsewhere);
        // Only Cancel leaves the plan modified. The path changes only for Save As.
        EXPECT_EQ(doc.IsModified(), !c.bOverwritten && !c.bSavedElsewhere);
        EXPECT_EQ(doc.GetPathName(), (c.bSavedElsewhere ? strElsewhere : CatalogCopy()).toStdString());
        if (c.bOverwritten) {
            // Saved over it: the file is the plan's own again, and the next save asks nothing.
            Commands().showLuxury->trigger();
            Commands().save->trigger();
            EXPECT_TRUE(m_prompts.m_changedQuestions.isEmpty());
        }
        // The Discard answer lets CloseDocument close the modified plan without a save question
        // blocking it.
        m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
        ASSERT_TRUE(m_main->CloseDocument(doc));
    }
}

TEST_F(MainWindowTest, TheCloseQuestionsSaveAsksTooAndAnUnchangedFileOrANewPlanNever)
{
    PlanDocument& doc = OpenCatalog();
    Commands().showLuxury->trigger();
    // The file is unchanged on disk, so this save asks nothing.
    Commands().save->trigger();  // unchanged on disk: no question
    EXPECT_TRUE(m_prompts.m_changedQuestions.isEmpty());
    EXPECT_FALSE(doc.IsModified());

    Commands().showLuxury->trigger();
    const QByteArray changed = ReadAll(CatalogCopy()) + "1/2/2026,,9\r\n";
    WriteAll(CatalogCopy(), changed);
    // Closing the window first asks whether to save (Save). That save then meets the changed file
    // and asks again (Cancel), so the close stops.
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Save);
    m_prompts.m_changedAnswers.push_back(Prompts::ChangedFileAnswer::Cancel);
    Frame().close();
    EXPECT_EQ(m_prompts.m_changedQuestions.size(), 1);
    EXPECT_EQ(m_main->GetDocuments().size(), 1u);  // cancelled: still open, file as it was
    EXPECT_EQ(ReadAll(CatalogCopy()), changed);
    EXPECT_TRUE(doc.IsModified());
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
    ASSERT_TRUE(m_main->CloseDocument(doc));

    PlanDocument* pNew = m_main->NewDocument();
    ASSERT_NE(pNew, nullptr);
    Commands().showLuxury->trigger();
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("new.pvo"));
    // A new plan has no file to compare against, so Save As writes new.pvo and the
    // changed-question count stays at 1.
    Commands().save->trigger();
    EXPECT_TRUE(QFile::exists(m_prompts.m_saveName));
    EXPECT_EQ(m_prompts.m_changedQuestions.size(), 1);
}

// ---- Start-up, and a second running program.

namespace {

// A program start as the person gets it: ProvisioApp with its own recovery manager in
// the user's data folder (a scratch folder for the tests).
class RecoveryStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The organization and application names decide where QSettings and
        // RecoveryManager::DefaultFolder point. Both are cleared here so that nothing from an
        // earlier run is offered.
        QCoreApplication::setOrganizationName(QStringLiteral("Kestrin Provisio"));
        QCoreApplication::setApplicationName(QStringLiteral("Provisio"));
        QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio")).clear();
        m_folder = RecoveryManager::DefaultFolder();
        QDir(m_folder).removeRecursively();
        ASSERT_TRUE(m_dir.isValid());
        m_plan = m_dir.filePath(QStringLiteral("catalog.pvo"));
        ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("catalog.pvo")), m_plan));
        QFile::setPermissions(m_plan, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Stops any child first. Clearing the modified flags keeps the app's destruction from asking
    // to save, and posted deferred deletes run before the settings and folder are wiped.
    void TearDown() override
    {
        StopChild();
        if (m_app && m_app->GetMainWindow())
            for (const auto& pDoc : m_app->GetMainWindow()->GetDocuments())
                pDoc->SetModifiedFlag(false);
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio")).clear();
        QDir(m_folder).removeRecursively();
    }

    // The app owns its FakePrompts; a raw pointer is kept for the checks. The previous app is
    // destroyed before the next one is made, so two never exist at once in this process. Recovery
    // questions take the answers in order.
    ProvisioApp& Start(QList<Prompts::RecoveryAnswer> answers = {}, const QStringList& files = {})
    {
        auto pPrompts = std::make_unique<FakePrompts>();
        m_prompts = pPrompts.get();
        m_prompts->m_recoveryAnswers = std::move(answers);
        m_app.reset();
        m_app = std::make_unique<ProvisioApp>(std::move(pPrompts));
        EXPECT_TRUE(m_app->InitInstance(files));
        m_app->CloseSplash();
        return *m_app;
    }
    MainWindow& Main() { return *m_app->GetMainWindow(); }

    // A recovery file as a program that is gone left it.
    QString LeaveOrphan(const QString& strName, bool bSaved, const Date& written)
    {
        PlanDocument doc;
        std::string strError;
        EXPECT_TRUE(doc.OnOpenDocument(m_plan.toStdString(), &strError)) << strError;
        if (!bSaved) {
            doc.SetPathName("");
            doc.SetTitle("Provisio4");
        }
        MakeEdits(doc);
        EXPECT_TRUE(QDir().mkpath(m_folder));
        const QString strFile = QDir(m_folder).filePath(strName);
        EXPECT_TRUE(RecoveryFile::Save(doc, strFile.toStdString(), written, strError)) << strError;
        m_expected = PantryFile::ToText(doc);
        return strFile;
    }

    // Runs this test program a second time as a Provisio that opens the plan, makes
    // its edits and holds them unsaved until it is killed. Returns once the second
    // program's recovery file exists.
    void StartChild()
    {
        ASSERT_TRUE(m_childConfig.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PROVISIO_TEST_CHILD"), QStringLiteral("recovery"));
        env.insert(QStringLiteral("PROVISIO_TEST_PLAN"), m_plan);
        env.insert(QStringLiteral("PROVISIO_TEST_EXPECTED"), m_dir.filePath(QStringLiteral("expected.pvo")));
        env.insert(QStringLiteral("PROVISIO_TEST_READY"), m_dir.filePath(QStringLiteral("ready")));
        env.insert(QStringLiteral("PROVISIO_RECOVERY_DELAY_MS"), QStringLiteral("100"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Its own settings: its recent-file list must not reach this program's start.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_childConfig.path());
        m_child.setProcessEnvironment(env);
        m_child.setProcessChannelMode(QProcess::ForwardedChannels);
        m_child.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(m_child.waitForStarted(10000));
        QElapsedTimer timer;
        timer.start();
        // Waits up to 60 s, and stops early when the child exits, since then no ready file will
        // come.
        while (!QFile::exists(m_dir.filePath(QStringLiteral("ready"))) && m_child.state() == QProcess::Running &&
               timer.elapsed() < 60000)
            QTest::qWait(50);
        ASSERT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("ready"))))
            << "the second program did not get ready, exit code " << m_child.exitCode();
        // expected.pvo is written before the ready file, so it is complete by the time it is read
        // here.
        m_expected = ReadAll(m_dir.filePath(QStringLiteral("expected.pvo"))).toStdString();
        ASSERT_FALSE(m_expected.empty());
    }
    void KillChild()
    {
        // After SIGKILL, QProcess reports CrashExit.
        m_child.kill();  // SIGKILL: nothing of the program runs any more
        ASSERT_TRUE(m_child.waitForFinished(10000));
        EXPECT_EQ(m_child.exitStatus(), QProcess::CrashExit);
    }
    // TearDown calls this whether or not a child was started; it does nothing when none is
    // running.
    void StopChild()
    {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.kill();
            m_child.waitForFinished(10000);
        }
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_childConfig;
    QString m_folder;
    QString m_plan;
    std::string m_expected;
    QProcess m_child;
    FakePrompts* m_prompts = nullptr;
    std::unique_ptr<ProvisioApp> m_app;
};

}  // namespace

// The second program, started by RecoveryStartTest::StartChild.
int RunRecoveryChild()
{
    // Returns 3 unless the plan opened as the only document, and returns 4 when no recovery file
    // appears within 30 s. Either way the parent's wait for the ready file fails.
    ProvisioApp app(std::make_unique<FakePrompts>());
    if (!app.InitInstance({qEnvironmentVariable("PROVISIO_TEST_PLAN")}) ||
        app.GetMainWindow()->GetDocuments().size() != 1)
        return 3;
    PlanDocument& doc = *app.GetMainWindow()->GetDocuments().front();
    MakeEdits(doc);
    {
        std::ofstream out(qEnvironmentVariable("PROVISIO_TEST_EXPECTED").toStdString(), std::ios::binary);
        out << PantryFile::ToText(doc);
    }
    const QString strRecovery = app.GetRecovery()->RecoveryFileOf(doc);
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(strRecovery)) {
        if (timer.elapsed() > 30000)
            return 4;
        QTest::qWait(20);
    }
    std::ofstream(qEnvironmentVariable("PROVISIO_TEST_READY").toStdString()) << strRecovery.toStdString();
    // Runs the event loop holding the unsaved changes until the parent kills it.
    return QApplication::exec();
}

TEST_F(RecoveryStartTest, AKilledProgramsChangesAreOfferedAndRecoverToTheSameBytes)
{
    const QByteArray original = ReadAll(m_plan);
    ASSERT_NO_FATAL_FAILURE(StartChild());
    ASSERT_NO_FATAL_FAILURE(KillChild());
    // The killed child never wrote the plan, so only its recovery file carries its changes.
    EXPECT_EQ(ReadAll(m_plan), original);  // the killed program never wrote the plan

    // One Recover answer is queued for the single line offered.
    ProvisioApp& app = Start({Prompts::RecoveryAnswer::Recover});
    ASSERT_EQ(m_prompts->m_recoveryLines.size(), 1);
    EXPECT_TRUE(m_prompts->m_recoveryLines[0].startsWith(m_plan + QStringLiteral(", changes of ")))
        << m_prompts->m_recoveryLines[0].toStdString();
    ASSERT_EQ(Main().GetDocuments().size(), 1u);
    PlanDocument& doc = *Main().GetDocuments().front();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), m_plan.toStdString());
    EXPECT_EQ(Main().GetActivePantryFrame()->windowTitle(), QStringLiteral("catalog.pvo"));
    // The recovered state is now this program's: its file moved, the old one is gone.
    const QString strRecovery = app.GetRecovery()->RecoveryFileOf(doc);
    EXPECT_TRUE(QFile::exists(strRecovery));
    // The orphan's file is gone and only this program's own recovery file remains.
    EXPECT_EQ(QDir(m_folder).entryList({QStringLiteral("*.recovery")}, QDir::Files).size(), 1);

    ASSERT_TRUE(Main().SaveDocument(doc));
    // Saving writes exactly the text the child held, and no changed-file question comes up because
    // the plan file on disk never changed.
    EXPECT_EQ(ReadAll(m_plan).toStdString(), m_expected);
    EXPECT_FALSE(QFile::exists(strRecovery));
    EXPECT_TRUE(m_prompts->m_changedQuestions.isEmpty());
    EXPECT_TRUE(m_prompts->m_errors.isEmpty());
}

TEST_F(RecoveryStartTest, ASecondRunningProgramIsToldThePlanIsOpenAndNeverOffersTheFirstOnesFiles)
{
    ASSERT_NO_FATAL_FAILURE(StartChild());
    // With no answers queued, an offer of the child's file would find none.
    Start({});  // any recovery question fails the test: the running program owns its files
    EXPECT_TRUE(m_prompts->m_recoveryLines.isEmpty());
    EXPECT_TRUE(Main().GetDocuments().empty());

    // The first open is declined and returns null; the second is accepted and opens the plan.
    m_prompts->m_openAnyway = {false, true};
    EXPECT_EQ(Main().OpenDocumentFile(m_plan), nullptr);
    EXPECT_EQ(m_prompts->m_openAnywayQuestions, QStringList{m_plan});
    PlanDocument* pDoc = Main().OpenDocumentFile(m_plan);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(m_prompts->m_openAnywayQuestions.size(), 2);
    // Opened anyway: the other program's later save is noticed before this one saves.
    WriteAll(m_plan, ReadAll(m_plan) + "1/2/2026,,9\r\n");
    // The hint marks a change, so the following save checks the disk, finds the appended line and
    // asks; Cancel makes it fail.
    pDoc->UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    m_prompts->m_changedAnswers.push_back(Prompts::ChangedFileAnswer::Cancel);
    EXPECT_FALSE(Main().SaveDocument(*pDoc));
    EXPECT_EQ(m_prompts->m_changedQuestions.size(), 1);

    ASSERT_NO_FATAL_FAILURE(KillChild());
    // Once it is gone, its plan is no longer open elsewhere and its files are offered.
    EXPECT_FALSE(m_app->GetRecovery()->IsOpenElsewhere(m_plan));
    const QList<RecoveryManager::Orphan> orphans = m_app->GetRecovery()->FindOrphans();
    ASSERT_EQ(orphans.size(), 1);
    EXPECT_EQ(orphans[0].strPlanPath, m_plan);
    m_app->GetRecovery()->ReleaseOrphans();
}

TEST_F(RecoveryStartTest, EachLineIsRecoveredDiscardedOrKeptForLater)
{
    const QString strSaved =
        LeaveOrphan(QStringLiteral("111-dead-1.recovery"), true, Date::FromYmd(2026, 12, 15, 22, 7, 0));
    const QString strNew =
        LeaveOrphan(QStringLiteral("111-dead-2.recovery"), false, Date::FromYmd(2026, 12, 16, 9, 30, 0));
    // LeaveOrphan overwrites m_expected, so the never-saved plan's text is kept here.
    const std::string expectedNew = m_expected;

    // Later keeps both for the next start, which asks again.
    Start({Prompts::RecoveryAnswer::Later, Prompts::RecoveryAnswer::Later});
    // A saved plan's line shows its path; a never-saved one shows its title and "(never saved)".
    // Each line shows its written time.
    EXPECT_EQ(m_prompts->m_recoveryLines,
              QStringList({m_plan + QStringLiteral(", changes of 12/15/2026 22:07"),
                           QStringLiteral("Provisio4 (never saved), changes of 12/16/2026 9:30")}));
    EXPECT_TRUE(Main().GetDocuments().empty());
    EXPECT_TRUE(QFile::exists(strSaved) && QFile::exists(strNew));

    // Discard one, recover the other.
    Start({Prompts::RecoveryAnswer::Discard, Prompts::RecoveryAnswer::Recover});
    EXPECT_EQ(m_prompts->m_recoveryLines.size(), 2);
    EXPECT_FALSE(QFile::exists(strSaved));
    EXPECT_FALSE(QFile::exists(strNew));
    ASSERT_EQ(Main().GetDocuments().size(), 1u);
    PlanDocument& doc = *Main().GetDocuments().front();
    EXPECT_EQ(doc.GetPathName(), "");
    // The recovered never-saved plan takes this program's next title, not the title stored in the
    // file.
    EXPECT_EQ(doc.GetTitle(), "Provisio1");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(PantryFile::ToText(doc), expectedNew);
    // Recovered, then closed without saving: nothing is offered any more.
    m_prompts->m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
    ASSERT_TRUE(Main().CloseDocument(doc));
    // Closing without saving removed the recovered plan's file, so this start offers nothing.
    Start({});
    EXPECT_TRUE(m_prompts->m_recoveryLines.isEmpty());
    EXPECT_TRUE(QDir(m_folder).entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty());
}

TEST(RecoveryDialog, ButtonsAnswerTheChosenLinesAndClosingKeepsTheRestForLater)
{
    RecoveryDialog dlg({QStringLiteral("/plans/a.pvo, changes of 12/16/2026 9:30"),
                        QStringLiteral("Provisio2 (never saved), changes of 12/16/2026 9:41"),
                        QStringLiteral("/plans/c.pvo, changes of 12/16/2026 10:02")});
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* pList = dlg.GetList();
    EXPECT_EQ(pList->selectedItems().size(), 3);  // every line is chosen at first
    auto Click = [&dlg](const char* pszButton) {
        QPushButton* pButton = dlg.findChild<QPushButton*>(QString::fromLatin1(pszButton));
        ASSERT_NE(pButton, nullptr);
        QTest::mouseClick(pButton, Qt::LeftButton);
    };
    pList->clearSelection();
    pList->item(1)->setSelected(true);
    // Discarding removes the answered line and keeps the dialog open, and the first remaining line
    // is then selected.
    Click("discardButton");
    ASSERT_EQ(pList->count(), 2);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(pList->item(0)->isSelected());
    Click("recoverButton");
    ASSERT_EQ(pList->count(), 1);
    // Rejecting answers every line still shown with Later. GetAnswers lists the answers in the
    // original line order: Recover, Discard, Later.
    dlg.reject();
    EXPECT_EQ(dlg.GetAnswers(),
              (QList<Prompts::RecoveryAnswer>{Prompts::RecoveryAnswer::Recover, Prompts::RecoveryAnswer::Discard,
                                              Prompts::RecoveryAnswer::Later}));
    // Answering every line closes the box at once.
    RecoveryDialog all({QStringLiteral("x"), QStringLiteral("y")});
    all.show();
    // Later on every selected line leaves none, so the dialog closes as Accepted.
    QTest::mouseClick(all.findChild<QPushButton*>(QStringLiteral("laterButton")), Qt::LeftButton);
    EXPECT_FALSE(all.isVisible());
    EXPECT_EQ(all.result(), QDialog::Accepted);
}
