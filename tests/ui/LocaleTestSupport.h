// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four locales the locale tests run under, and switching the process to one
// of them as the desktop program runs under it: the C library's locale (which
// printf and strtod follow) and Qt's default locale (which the windows follow).

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <clocale>
#include <string>

struct LocaleCase {
    const char* name;       // as setlocale and QLocale take it
    const char* christmas;  // 25 December 2026 in the locale's short form, four-digit year
    const char* shortYear;  // the same with a two-digit year, as a person may type it
    const char* factor;     // 2.75 with the locale's decimal separator
    const char* money;      // $750.00 as the locale shows it by default
};

inline constexpr LocaleCase kLocaleCases[] = {
    {"en_US.UTF-8", "12/25/2026", "12/25/26", "2.75", "$750.00"},
    {"es_ES.UTF-8", "25/12/2026", "25/12/26", "2,75", "750,00\u00A0\u20AC"},
    {"de_DE.UTF-8", "25.12.2026", "25.12.26", "2,75", "750,00\u00A0\u20AC"},
    {"fr_FR.UTF-8", "25/12/2026", "25/12/26", "2,75", "750,00\u00A0\u20AC"},
};

// "en_US" for a test's name.
inline std::string LocaleCaseName(const ::testing::TestParamInfo<LocaleCase>& info)
{
    return std::string(info.param.name).substr(0, 5);
}

// Puts the process under a locale until destroyed. A locale that is not generated
// fails the test at once: it would otherwise test the C locale again in silence.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name)
        : m_savedC(std::setlocale(LC_ALL, nullptr))
    {
        const bool generated = std::setlocale(LC_ALL, name) != nullptr;
        EXPECT_TRUE(generated) << "locale " << name << " is not generated (run scripts/setup)";
        m_ok = generated;
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~ScopedLocale()
    {
        std::setlocale(LC_ALL, m_savedC.c_str());
        QLocale::setDefault(m_savedQt);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool IsInForce() const { return m_ok; }

private:
    std::string m_savedC;
    QLocale m_savedQt;
    bool m_ok = false;
};

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

// The texts a window shows cut off: a label, button or group title narrower than
// its text, a choice narrower than its longest item. Each as "object: text".
// Word-wrapped labels and pictures are left out; they do not cut.
inline QStringList CutTexts(const QWidget& root)
{
    QStringList cut;
    const auto describe = [](const QWidget* pWidget, const QString& text) {
        return (pWidget->objectName().isEmpty() ? QString::fromLatin1(pWidget->metaObject()->className())
                                                : pWidget->objectName()) +
               QStringLiteral(": ") + text;
    };
    for (const QWidget* pWidget : root.findChildren<QWidget*>()) {
        if (!pWidget->isVisibleTo(&root) || pWidget->width() <= 0)
            continue;
        if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
            if (pLabel->wordWrap() || pLabel->text().isEmpty() || Qt::mightBeRichText(pLabel->text()))
                continue;
            if (pLabel->width() < pLabel->sizeHint().width())
                cut.append(describe(pLabel, pLabel->text()));
        } else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget)) {
            if (!pButton->text().isEmpty() && pButton->width() < pButton->sizeHint().width())
                cut.append(describe(pButton, pButton->text()));
        } else if (const auto* pChoice = qobject_cast<const QComboBox*>(pWidget)) {
            QStyleOptionComboBox option;
            option.initFrom(pChoice);
            option.editable = pChoice->isEditable();
            const int room = pChoice->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, pChoice)
                                 .width();
            for (int i = 0; i < pChoice->count(); ++i)
                if (pChoice->fontMetrics().horizontalAdvance(pChoice->itemText(i)) > room)
                    cut.append(describe(pChoice, pChoice->itemText(i)));
        } else if (const auto* pGroup = qobject_cast<const QGroupBox*>(pWidget)) {
            if (pGroup->fontMetrics().horizontalAdvance(pGroup->title()) > pGroup->width())
                cut.append(describe(pGroup, pGroup->title()));
        }
    }
    return cut;
}
