// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translations of Provisio's texts, and of the texts of Qt's own dialogs and
// buttons, for the desktop's language. English needs none: every text is written
// in English in the sources. Files, exports and figures read the same in every
// language; only what the windows say changes.

#include <QLocale>
#include <QStringList>

#include <string_view>

namespace provisio {

class AppTranslations {
public:
    // Replaces the translations in use by those for locale's languages (the
    // desktop's by default). Returns whether Provisio's own translation was found.
    static bool Install(const QLocale& locale = QLocale());
    // The folders searched for Provisio's provisio_<language>.qm, first match wins:
    // beside an installed program, then beside a program in its build folder.
    static QStringList Folders();
    // A text of the Qt-free core that a window shows (a column header, a report's
    // or a sort's name, a priority, an interval, a message), in the language in use.
    // The core keeps these in English: files, exports and provisio-cli print them.
    // Texts not in CoreTexts() come back unchanged.
    static QString CoreText(std::string_view english);
    // Every core text a window may show, in English, as lupdate collects them.
    static const QStringList& CoreTexts();
};

}  // namespace provisio
