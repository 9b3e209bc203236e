// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileDamage.h"

namespace provisio {

std::string FileDamage::Describe() const
{
    std::string text;
    if (m_endsInsideRow)
        text = "ends in the middle of a row";
    // " and " is added only after a first part. With both flags set, the result is "ends in the
    // middle of a row and has no pantry section".
    if (m_noPantrySection)
        text += std::string(text.empty() ? "" : " and ") + "has no pantry section";
    return text;
}

std::string FileDamage::Warning(const std::string& file) const
{
    return file + " looks damaged: it " + Describe() + " (it may have been cut short)";
}

}  // namespace provisio
