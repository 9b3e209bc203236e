// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tool tips of the boxes show as examples, in the user's own forms, so a
// tool tip never shows a date or a decimal the box would refuse.

#include <QString>

namespace provisio {

namespace BoxToolTips {

// strText with %1 the example date in the locale's form and %2 the same in ISO 8601.
QString WithDateExamples(const QString& strText);
// strText with %1 a decimal example (0.75) written with the locale's separator.
QString WithDecimalExample(const QString& strText);

}  // namespace BoxToolTips

}  // namespace provisio
