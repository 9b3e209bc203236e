// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ShelfLifeText.h"

#include <QCoreApplication>

#include "model/ShelfLife.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

// The language's word for years ("años"), with the year count taken out.
QString YearsWord()
{
    return QCoreApplication::translate("provisio::ShelfLifeText", "%1 year(s)")
        .remove(QStringLiteral("%1"))
        .trimmed()
        .toLower();
}

}  // namespace

QString ShelfLifeText::BoxText(std::int32_t months)
{
    if (months == 0)
        //: A foodstuff that keeps for ever.
        return QCoreApplication::translate("provisio::ShelfLifeText", "N/A");
    if (months % 12 == 0)
        //: A shelf life in whole years, as the detail form's box shows it.
        return QCoreApplication::translate("provisio::ShelfLifeText", "%1 year(s)").arg(months / 12);
    //: A shelf life in months, as the detail form's box shows it.
    return QCoreApplication::translate("provisio::ShelfLifeText", "%1 month(s)").arg(months);
}

std::int32_t ShelfLifeText::Read(const QString& text)
{
    // The first letter of the language's word for years ('a' for "años") counts as
    // a 'y'; the core reads 'y' and 'm' in every language.
    const QString years = YearsWord();
    char yearLetter = 'y';
    if (!years.isEmpty() && years[0].unicode() < 0x80 && years[0].isLetter())
        yearLetter = static_cast<char>(years[0].unicode());
    return ParseShelfLife(text.toStdString(), yearLetter);
}

QString ShelfLifeText::CellText(std::string_view cell)
{
    if (cell.empty())
        return {};
    const std::int32_t number = TextToInt(cell);
    if (cell.back() == 'Y')
        //: A report's Life cell: a shelf life of %1 years, kept short for a narrow column.
        return QCoreApplication::translate("provisio::ShelfLifeText", "%1 Y").arg(number);
    //: A report's Life cell: a shelf life of %1 months, kept short for a narrow column.
    return QCoreApplication::translate("provisio::ShelfLifeText", "%1 M").arg(number);
}

}  // namespace provisio
