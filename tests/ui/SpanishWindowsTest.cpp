// SPDX-License-Identifier: GPL-3.0-or-later
// The program with the Spanish translation installed before its windows open:
// the main window's menus and its Undo and Redo, report windows, their prompts
// and headers speak Spanish while the exported file stays byte for byte the
// English one, and the shipped translation file has no message left untranslated.

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <map>
#include <string>

#include "ReportTestSupport.h"
#include "desktop/AppTranslations.h"
#include "model/Foodstuff.h"
#include "model/Goal.h"
#include "model/GoalPeriod.h"
#include "model/Priority.h"
#include "reports/ExportReport.h"
#include "reports/ForecastRows.h"
#include "reports/ProgressRows.h"
#include "reports/ReportCells.h"
#include "ui/reports/ProgressChart.h"

using namespace provisio;

namespace {

// Only the translation is installed here; the process locale is left as it is, unlike the layout
// tests.
class SpanishWindowsTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AppTranslations::Install(QLocale(QLocale::Spanish, QLocale::Spain)))
            << "no provisio_es.qm in " << AppTranslations::Folders().join(QStringLiteral(", ")).toStdString();
        ReportWindowTest::SetUp();
    }
    void TearDown() override
    {
        ReportWindowTest::TearDown();
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Reads each column's horizontal header from the list's model, in column order.
    static QStringList Headers(const ReportView& view)
    {
        QStringList headers;
        const QAbstractItemModel* pModel = view.GetList()->model();
        for (int c = 0; c < pModel->columnCount(); ++c)
            headers.append(pModel->headerData(c, Qt::Horizontal).toString());
        return headers;
    }
};

TEST_F(SpanishWindowsTest, ReportWindowsShowSpanishHeadersMenusAndPrompts)
{
    NewPlan();
    ReportView& summary = *OpenReport(ReportWindowKind::Summary).GetView();
    EXPECT_EQ(Headers(summary), QStringList({"Pasillo", "Art\u00EDculo", "Unidad", "Cant.", "%", "Meta", "Falta",
                                             "Costo", "Vida", "Factor", "Proveedor", "Prioridad"}));
    // The status line names the current sort keys in Spanish.
    EXPECT_EQ(summary.GetStatusText(), QStringLiteral("Orden: Pasillo, Art\u00EDculo"));
    QMenu* pSort = summary.GetSortMenu();
    ASSERT_NE(pSort, nullptr);
    EXPECT_EQ(pSort->title(), QStringLiteral("&Ordenar"));
    ASSERT_GE(pSort->actions().size(), 2);
    EXPECT_EQ(pSort->actions()[0]->text(), QStringLiteral("por pasillo, art\u00EDculo"));
    EXPECT_EQ(pSort->actions()[1]->statusTip(), QStringLiteral("Ordena por proveedor y luego por prioridad."));
    // A header click sorts, and the status names the key in Spanish.
    ClickHeader(summary, 7);
    EXPECT_EQ(summary.GetStatusText(), QStringLiteral("Orden: Costo"));
    // The priority column shows the priorities' Spanish names; the plan's own words stay.
    const QStringList priorities = Column(summary, 11);
    EXPECT_TRUE(priorities.contains(QStringLiteral("Supervivencia")))
        << priorities.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(priorities.contains(QStringLiteral("Lujo")));
    EXPECT_FALSE(priorities.contains(QStringLiteral("Survival")));
    // Column 1 holds item names from the plan, which are not translated.
    EXPECT_TRUE(Column(summary, 1).contains(QStringLiteral("Honey")));

    const struct {
        ReportWindowKind kind;
        QStringList headers;
        QString caption;
    } cases[] = {
        {ReportWindowKind::ShoppingList,
         {"Pasillo", "Art\u00EDculo", "Cant.", "Unidad", "Falta", "Costo", "Proveedor", "Prioridad"},
         QStringLiteral(": Lista de compras")},
        {ReportWindowKind::Rotation,
         {"Caducidad", "Pasillo", "Art\u00EDculo", "Unidad", "Cant.", "%", "Comprado", "Vida"},
         QStringLiteral(": Rotaci\u00F3n")},
        {ReportWindowKind::Progress, {"Pasillo", "Contado", "%", "Faltante"}, QStringLiteral(": Progreso")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ReportSubWindow& frame = OpenReport(c.kind);
        EXPECT_EQ(Headers(*frame.GetView()), c.headers);
        EXPECT_TRUE(frame.windowTitle().endsWith(c.caption)) << frame.windowTitle().toStdString();
        // Only the shopping list has this check box.
        if (c.kind == ReportWindowKind::ShoppingList) {
            auto* pShowAll = frame.findChild<QCheckBox*>(QStringLiteral("showAllBox"));
            ASSERT_NE(pShowAll, nullptr);
            EXPECT_EQ(pShowAll->text(), QStringLiteral("Mostrar todo lo que falta"));
        }
        if (c.kind == ReportWindowKind::Rotation) {
            // A count that is not one is refused in Spanish.
            m_prompts.m_errors.clear();
            // The rotation months field refuses "-3", which is not a positive whole number.
            EnterRotationMonths(frame, QStringLiteral("-3"));
            QCoreApplication::processEvents();  // the message waits for the focus change to end
            EXPECT_EQ(m_prompts.m_errors, QStringList{QStringLiteral("Escriba un n\u00FAmero entero positivo.")});
        }
    }

    ReportSubWindow& forecast = OpenReport(ReportWindowKind::Forecast);
    auto* pHeadline = forecast.findChild<QLabel*>(QStringLiteral("forecastHeadline"));
    ASSERT_NE(pHeadline, nullptr);
    const auto& forecastRows = static_cast<const ForecastRows&>(forecast.GetView()->GetRows());
    // The headline is the translated sentence followed by the forecast total, formatted by the
    // same helper the report cells use.
    EXPECT_EQ(pHeadline->text(),
              QStringLiteral("Si desde hoy viviera de su despensa, consumiendo primero lo que caduca antes, se "
                             "echar\u00EDa a perder: ") +
                  QString::fromStdString(ReportDollarText(forecastRows.GetTotalValue())));
}

TEST_F(SpanishWindowsTest, TheMainWindowsMenusAndUndoSpeakSpanish)
{
    PlanDocument& doc = NewPlan();
    QStringList titles;
    // Each top-level menu's title, including its mnemonic ampersand.
    for (QAction* pMenu : m_main->menuBar()->actions())
        titles.append(pMenu->text());
    EXPECT_EQ(titles,
              QStringList({"&Archivo", "&Edici\u00F3n", "&Ver", "Super&mercado", "&Ordenar", "Ve&ntana", "Ay&uda"}));
    // The Spanish texts choose their own letters: still one entry per letter in each menu.
    EXPECT_EQ(MenuBarClashes(*m_main->menuBar()), QStringList());
    // The menus as the person opens them.
    auto OpenMenu = [this](int nIndex) {
        QMenu* pMenu = m_main->menuBar()->actions().at(nIndex)->menu();
        EXPECT_NE(pMenu, nullptr);
        pMenu->popup(QPoint(0, 0));
        QStringList texts;
        for (QAction* pAction : pMenu->actions())
            if (!pAction->isSeparator() && pAction->isVisible())
                texts.append(MenuEntryText(*pAction));
        pMenu->hide();
        return texts;
    };
    const QStringList file = OpenMenu(0);
    EXPECT_TRUE(file.contains(QStringLiteral("&Nuevo\tCtrl+N"))) << file.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(file.contains(QStringLiteral("Guardar co&mo...\tCtrl+Shift+S")));
    EXPECT_TRUE(file.contains(QStringLiteral("&Salir\tCtrl+Q")));
    // Index 1 is the Edit menu.
    EXPECT_EQ(OpenMenu(1), QStringList({"&Deshacer\tCtrl+Z", "&Rehacer\tCtrl+Shift+Z", "Cor&tar\tCtrl+X",
                                        "&Copiar\tCtrl+C", "&Pegar\tCtrl+V", "&Buscar art\u00EDculo\tCtrl+K",
                                        "Con&figuraci\u00F3n...", "Pr&eferencias..."}));
    // Index 3 is the Supermercado menu.
    EXPECT_TRUE(OpenMenu(3).contains(QStringLiteral("Mostrar &Lujo")));
    EXPECT_EQ(Commands().save->statusTip(), QStringLiteral("Guarda la despensa activa"));

    // Undo and Redo name the step in Spanish, though the core names it in English.
    ASSERT_TRUE(doc.GetEditor().SetQuantity(nullptr, 301, 9));
    ASSERT_EQ(doc.GetEditor().GetUndoName(), "Quantity");
    // The first Edit entry now carries the step's Spanish name.
    EXPECT_EQ(OpenMenu(1).value(0), QStringLiteral("&Deshacer Cantidad\tCtrl+Z"));
    EXPECT_EQ(Commands().undo->statusTip(), QStringLiteral("Deshace el \u00FAltimo cambio: Cantidad"));
    // After undoing the only step, Redo takes the name, and Undo reverts to its plain text and is
    // disabled.
    Commands().undo->trigger();
    EXPECT_EQ(MenuEntryText(*Commands().redo), QStringLiteral("&Rehacer Cantidad\tCtrl+Shift+Z"));
    EXPECT_EQ(MenuEntryText(*Commands().undo), QStringLiteral("&Deshacer\tCtrl+Z"));
    EXPECT_FALSE(Commands().undo->isEnabled());
}

TEST_F(SpanishWindowsTest, ExportsAreTheEnglishBytesInEveryLanguage)
{
    NewPlan();
    const struct {
        ReportWindowKind kind;
        const char* suffix;
    } cases[] = {
        {ReportWindowKind::Summary, "txt"},    {ReportWindowKind::ShoppingList, "txt"},
        {ReportWindowKind::PantryList, "txt"}, {ReportWindowKind::Rotation, "txt"},
        {ReportWindowKind::Forecast, "txt"},   {ReportWindowKind::Progress, "txt"},
        {ReportWindowKind::Progress, "png"},   {ReportWindowKind::Progress, "svg"},
    };
    // One view is opened per kind and reused. The three Progress cases come in a row, so the
    // export command always acts on the view opened for that kind.
    std::map<ReportWindowKind, ReportView*> opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + c.suffix);
        if (!opened.count(c.kind))
            opened[c.kind] = OpenReport(c.kind).GetView();
        ReportView& view = *opened[c.kind];  // the active window: the cases of a kind follow each other
        const QString strSpanish = m_dir.filePath(QStringLiteral("es.") + QLatin1String(c.suffix));
        const QString strEnglish = m_dir.filePath(QStringLiteral("en.") + QLatin1String(c.suffix));
        // Cleared so this export's proposed name is the only one recorded.
        m_prompts.m_proposed.clear();
        m_prompts.m_saveName = strSpanish;
        Commands().exportReport->trigger();
        // The proposed name is the export's own, as in English.
        ASSERT_EQ(m_prompts.m_proposed.size(), 1);
        // For every kind except Progress, the proposed name must equal the rows' own export file
        // name.
        if (c.kind != ReportWindowKind::Progress) {
            EXPECT_EQ(m_prompts.m_proposed[0].toStdString(), std::string(view.GetRows().GetExportFileName()));
        }
        const QByteArray spanish = ReadFile(strSpanish);

        // The same view is exported again under English, so only the language differs between the
        // two files. Spanish is then restored for the next case.
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
        m_prompts.m_saveName = strEnglish;
        Commands().exportReport->trigger();
        const QByteArray english = ReadFile(strEnglish);
        AppTranslations::Install(QLocale(QLocale::Spanish, QLocale::Spain));

        // This check guards against two failed exports comparing equal as empty files.
        ASSERT_FALSE(spanish.isEmpty());
        EXPECT_EQ(spanish, english);
        // For text exports, the bytes must also equal what ExportReport builds directly from the
        // rows.
        if (QLatin1String(c.suffix) == QLatin1String("txt")) {
            EXPECT_EQ(spanish.toStdString(), ExportReport::ToBytes(view.GetRows()));
        }
        // The es. and en. names repeat across cases, so the files are removed. Otherwise a failed
        // later export could read this case's file.
        QFile::remove(strSpanish);
        QFile::remove(strEnglish);
    }
    EXPECT_TRUE(m_prompts.m_errors.isEmpty()) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SpanishWindowsTest, ProgressChartLabelsInSpanishOnScreenAndInEnglishInPictures)
{
    NewPlan();
    ReportSubWindow& frame = OpenReport(ReportWindowKind::Progress);
    const auto& rows = static_cast<const ProgressRows&>(frame.GetView()->GetRows());
    ASSERT_FALSE(rows.GetBars().empty());
    // The first bar must be the whole-plan bar.
    const ProgressBar& whole = rows.GetBars().front();
    ASSERT_TRUE(whole.IsWholePlan());
    // The on-screen label uses two spaces between its parts, with the percent and lacking amount
    // formatted by the core's report text helpers.
    EXPECT_EQ(ProgressChart::LabelOf(whole, ProgressChart::Labels::InUserLanguage),
              QStringLiteral("Todo el plan  %1 %  faltan %2")
                  .arg(QString::fromStdString(ReportCountText(whole.m_figures.m_percent)),
                       QString::fromStdString(ReportDollarText(whole.m_figures.m_lackingValue))));
    // The English label, used in pictures, is exactly the core's own label.
    EXPECT_EQ(ProgressChart::LabelOf(whole, ProgressChart::Labels::InEnglish).toStdString(), whole.GetLabel());
    // An aisle's bar keeps the aisle's own name.
    ASSERT_GE(rows.GetBars().size(), 2u);
    // An aisle's bar begins with the aisle's name followed by two spaces.
    EXPECT_TRUE(ProgressChart::LabelOf(rows.GetBars()[1], ProgressChart::Labels::InUserLanguage)
                    .startsWith(QString::fromStdString(rows.GetBars()[1].m_name) + QStringLiteral("  ")));
}

// Every core text a window shows has a Spanish translation, so none of them
// slips through in English.
TEST_F(SpanishWindowsTest, EveryCoreTextAWindowShowsIsTranslated)
{
    // A text counts as untranslated when CoreText returns it unchanged. "%" and "Factor" are
    // excluded because they read the same in Spanish, as the summary headers above show.
    QStringList untranslated;
    for (const QString& strText : AppTranslations::CoreTexts())
        if (AppTranslations::CoreText(strText.toStdString()) == strText && strText != QStringLiteral("%") &&
            strText != QStringLiteral("Factor"))
            untranslated.append(strText);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral(" | ")).toStdString();

    // The report definitions name nothing the list above lacks.
    const QSet<QString> known(AppTranslations::CoreTexts().begin(), AppTranslations::CoreTexts().end());
    QStringList unknown;
    // Collects each text missing from the known set, once each.
    auto Check = [&](std::string_view text) {
        const QString strText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (!known.contains(strText) && !unknown.contains(strText))
            unknown.append(strText);
    };
    for (ReportWindowKind kind :
         {ReportWindowKind::Summary, ReportWindowKind::ShoppingList, ReportWindowKind::PantryList,
          ReportWindowKind::Rotation, ReportWindowKind::Forecast, ReportWindowKind::Progress}) {
        const ReportDefinition& def = ReportRows::DefinitionOf(kind);
        for (const ReportColumn& column : def.m_columns)
            Check(column.m_header);
        for (std::string_view name : def.m_keyNames)
            Check(name);
        for (const ReportSortMenuItem& item : def.m_sortMenu) {
            Check(item.m_text);
            Check(item.m_prompt);
        }
        Check(def.m_printTitle);
        // substr(2) drops the suffix's first two characters, which in the captions above are ": ".
        Check(ReportWindowTitleSuffix(kind).substr(2));
    }
    // Nor do the names of priorities, time units, intervals and goal units.
    for (std::int32_t code = 0; code < 8; ++code) {
        for (std::string_view name : {PriorityName(code), TimeUnitName(code), GoalIntervalName(code),
                                      GoalIntervalEntry(code), GoalPeriodUnitName(code)})
            if (!name.empty())
                Check(name);
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QStringLiteral(" | ")).toStdString();
}

// The translation file as it ships: every message translated, with the same
// placeholders and the same shortcut after a tab as its English source.
TEST(SpanishTranslationFile, EveryMessageIsTranslatedKeepingPlaceholdersAndShortcuts)
{
    // The .ts source is read from the translations folder beside the test resources.
    QFile file(QString::fromUtf8(TestPaths::Resources()) + QStringLiteral("/../translations/provisio_es.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // This pattern matches a percent sign followed by one digit, such as %1 or %9.
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // The placeholders are sorted, so a translation may reorder them: "%2 of %1" gives ["%1",
    // "%2"], the same as "%1 … %2".
    auto Placeholders = [&](const QString& strText) {
        QStringList found;
        for (auto it = placeholder.globalMatch(strText); it.hasNext();)
            found.append(it.next().captured());
        found.sort();
        return found;
    };
    // Returns the text from the tab onward, or empty if there is no tab: "&Nuevo\tCtrl+N" gives
    // "\tCtrl+N".
    auto Shortcut = [](const QString& strText) {
        const qsizetype tab = strText.indexOf(QLatin1Char('\t'));
        return tab < 0 ? QString() : strText.mid(tab);
    };
    int nMessages = 0;
    QString strSource;
    QXmlStreamReader xml(&file);
    // Each translation is compared with the last source read, which relies on every message giving
    // its source before its translation.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            strSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            SCOPED_TRACE(strSource.toStdString());
            ++nMessages;
            const QString strType = xml.attributes().value(QStringLiteral("type")).toString();
            const QString strTranslation = xml.readElementText();
            // Qt Linguist marks unfinished, vanished or obsolete messages with a type attribute,
            // so any type at all fails the message.
            EXPECT_TRUE(strType.isEmpty()) << strType.toStdString();
            EXPECT_FALSE(strTranslation.trimmed().isEmpty());
            EXPECT_EQ(Placeholders(strTranslation), Placeholders(strSource));
            EXPECT_EQ(Shortcut(strTranslation), Shortcut(strSource));
            // An ampersand must appear in both texts or in neither: a translation keeps a mnemonic
            // exactly when its source has one.
            EXPECT_EQ(strSource.contains(QLatin1Char('&')), strTranslation.contains(QLatin1Char('&')));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // This check stops an empty or wrong file from passing with no messages checked.
    EXPECT_GT(nMessages, 0);
}

}  // namespace
