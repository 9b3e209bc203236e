// SPDX-License-Identifier: GPL-3.0-or-later
// The program in Spanish: the translations built beside the program are found and
// change what the windows say, Qt's own buttons included, and English comes back
// when the language is English again.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "desktop/AppTranslations.h"
#include "ui/AboutDialog.h"

using namespace provisio;

namespace {

// The four texts the tests compare. Each one is read from a newly built dialog, so it shows
// whichever translation is installed when that dialog is made.
struct AboutTexts {
    QString title, contact, notice, okButton;
};

// Builds a dialog and reads its texts. A label or button box that cannot be found leaves its field
// empty, so the comparison fails instead of the test stopping. The '&' is removed so that a
// mnemonic such as "&OK" compares as "OK".
AboutTexts OpenAboutBox()
{
    AboutDialog dialog;
    AboutTexts texts;
    texts.title = dialog.windowTitle();
    if (auto* pLabel = dialog.findChild<QLabel*>(QStringLiteral("contact")))
        texts.contact = pLabel->text();
    if (auto* pLabel = dialog.findChild<QLabel*>(QStringLiteral("notice")))
        texts.notice = pLabel->text();
    if (auto* pButtons = dialog.findChild<QDialogButtonBox*>())
        texts.okButton = pButtons->button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&'));
    return texts;
}

class TranslationTest : public ::testing::Test {
protected:
    // Puts English back even when a test fails partway, so tests that run later never read Spanish
    // texts.
    void TearDown() override { AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(TranslationTest, SpanishAboutBoxThenEnglishAgain)
{
    // Install returns true only when it loaded a translation. On failure the message lists every
    // folder that was searched for provisio_es.qm.
    ASSERT_TRUE(AppTranslations::Install(QLocale(QLocale::Spanish, QLocale::Mexico)))
        << "no provisio_es.qm in " << AppTranslations::Folders().join(QStringLiteral(", ")).toStdString();
    const AboutTexts spanish = OpenAboutBox();
    EXPECT_EQ(spanish.title, QStringLiteral("Acerca de Provisio"));
    EXPECT_EQ(spanish.contact,
              QStringLiteral("Versi\u00F3n 2.03\nKestrin Provisio\nPlanificaci\u00F3n de la despensa familiar"));
    EXPECT_TRUE(spanish.notice.contains(QStringLiteral("Licencia P\u00FAblica\nGeneral de GNU, versi\u00F3n 3")))
        << spanish.notice.toStdString();
    // This text comes from Qt's own translation of its standard buttons, not from the program's.
    EXPECT_EQ(spanish.okButton, QStringLiteral("Aceptar"));

    // An English locale loads nothing and returns false, yet the Spanish translation must still be
    // removed, as the texts that follow check.
    EXPECT_FALSE(AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const AboutTexts english = OpenAboutBox();
    EXPECT_EQ(english.title, QStringLiteral("About Provisio"));
    EXPECT_TRUE(english.contact.startsWith(QStringLiteral("Version 2.03\n")));
    EXPECT_TRUE(english.notice.contains(QStringLiteral("GNU General\nPublic License, version 3 or later")))
        << english.notice.toStdString();
    EXPECT_EQ(english.okButton, QStringLiteral("OK"));
}

TEST_F(TranslationTest, LanguagesWithoutATranslationStayEnglish)
{
    // A language with no translation file also returns false and leaves the English texts in
    // place.
    EXPECT_FALSE(AppTranslations::Install(QLocale(QLocale::Japanese, QLocale::Japan)));
    EXPECT_EQ(OpenAboutBox().title, QStringLiteral("About Provisio"));
}

}  // namespace
