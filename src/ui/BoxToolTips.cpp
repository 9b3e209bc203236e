// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoxToolTips.h"

#include "desktop/LocaleFormat.h"
#include "model/Date.h"

namespace provisio {

namespace BoxToolTips {

QString WithDateExamples(const QString& strText)
{
    // Both placeholders show the same day, so the tip reads as one date in two forms; the ISO text
    // is fixed and needs no locale.
    return strText.arg(LocaleFormat::DateText(Date::FromYmd(2026, 12, 25)), QStringLiteral("2026-12-25"));
}

QString WithDecimalExample(const QString& strText)
{
    return strText.arg(LocaleFormat::DecimalText(0.75, 2));
}

}  // namespace BoxToolTips

}  // namespace provisio
