// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferencesDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "desktop/CurrencyDisplay.h"

namespace provisio {

namespace {

// An amount with both decimals and several digits, so the sample shows every part.
constexpr std::uint64_t kSampleCents = 123450;
// A currency symbol is a few characters ("$", "€", "CHF", "kr.").
constexpr int kMaxSymbolLength = 8;

}  // namespace

// The boxes start from the saved style. Each edit redraws the sample, and nothing is saved before
// OK.
PreferencesDialog::PreferencesDialog(QWidget* pParent)
    : QDialog(pParent)
    , m_symbolBox(new QLineEdit(this))
    , m_placementChoice(new QComboBox(this))
    , m_sample(new QLabel(this))
    , m_localeDefault(new QPushButton(tr("&Use the Language's Own"), this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Preferences"));
    m_symbolBox->setObjectName(QStringLiteral("currencySymbol"));
    m_placementChoice->setObjectName(QStringLiteral("currencyPlacement"));
    m_sample->setObjectName(QStringLiteral("currencySample"));
    m_localeDefault->setObjectName(QStringLiteral("localeDefault"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel->setObjectName(QStringLiteral("cancel"));

    // The limit counts characters of the text, not bytes.
    m_symbolBox->setMaxLength(kMaxSymbolLength);
    // Digits and separators in the symbol would be read as part of an amount.
    m_symbolBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^0-9.,]*")), m_symbolBox));
    m_symbolBox->setToolTip(tr("The currency symbol the windows show, as $ or \u20AC; no digits"));
    m_placementChoice->setToolTip(tr("Whether the symbol goes before or after the amount"));
    // The box is five wide letters plus 16 pixels for frame and margins, whatever symbol it holds.
    m_symbolBox->setFixedWidth(m_symbolBox->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")) + 16);
    //: Where the currency symbol goes: "$12.50".
    m_placementChoice->addItem(tr("Before the amount"));
    //: Where the currency symbol goes: "12,50 €".
    m_placementChoice->addItem(tr("After the amount"));

    auto* pIntro = new QLabel(tr("How the windows and printouts show amounts of money.\n"
                                 "Plans, exports and the command line are not changed."),
                              this);
    auto* pForm = new QFormLayout;
    pForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    pForm->addRow(tr("Currency &symbol:"), m_symbolBox);
    pForm->addRow(tr("&Placement:"), m_placementChoice);
    //: Label of the line that shows an amount as the choice above would show it.
    pForm->addRow(tr("Sample:"), m_sample);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_localeDefault);
    pButtons->addStretch(1);
    pButtons->addWidget(m_cancel);
    pButtons->addWidget(m_ok);
    // Enter accepts. Because the locale button is not auto-default, Enter still means OK while
    // that button has focus.
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_localeDefault->setAutoDefault(false);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pIntro);
    pLayout->addLayout(pForm);
    pLayout->addSpacing(6);
    pLayout->addLayout(pButtons);
    // The dialog takes the layout's size hint and cannot be resized.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    // ShowStyle also fires these when it changes a box, so the sample follows values filled in by
    // code too.
    connect(m_symbolBox, &QLineEdit::textChanged, this, &PreferencesDialog::ShowSample);
    connect(m_placementChoice, &QComboBox::currentIndexChanged, this, &PreferencesDialog::ShowSample);
    // Fills the boxes with the default QLocale's style. The saved choice changes only if OK
    // follows.
    connect(m_localeDefault, &QPushButton::clicked, this,
            [this] { ShowStyle(CurrencyDisplay::FromLocale(QLocale())); });
    connect(m_ok, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PreferencesDialog::reject);
    // Opens on the style saved by an earlier OK, or whatever CurrencyDisplay::Current gives
    // without one.
    ShowStyle(CurrencyDisplay::Current());
}

CurrencyStyle PreferencesDialog::GetStyle() const
{
    // Index 1 is "After the amount", the second item added; index 0, or -1 with nothing chosen,
    // gives Before. Blanks around the symbol are trimmed.
    return {m_symbolBox->text().trimmed(), m_placementChoice->currentIndex() == 1 ? CurrencyStyle::Placement::After
                                                                                  : CurrencyStyle::Placement::Before};
}

void PreferencesDialog::accept()
{
    // Only OK saves. Cancel and Escape reject and leave the saved style untouched.
    CurrencyDisplay::Save(GetStyle());
    QDialog::accept();
}

void PreferencesDialog::ShowStyle(const CurrencyStyle& style)
{
    m_symbolBox->setText(style.m_symbol);
    // Must match the item order: After is 1, anything else 0.
    m_placementChoice->setCurrentIndex(style.m_placement == CurrencyStyle::Placement::After ? 1 : 0);
    ShowSample();
}

void PreferencesDialog::ShowSample()
{
    // kSampleCents is 123450 cents, so the sample is the amount 1234.50 in the boxes' style,
    // formatted for the default QLocale.
    m_sample->setText(
        CurrencyDisplay::Format(Money::FromCents(kSampleCents), Money::Style::Dollar, GetStyle(), QLocale()));
}

}  // namespace provisio
