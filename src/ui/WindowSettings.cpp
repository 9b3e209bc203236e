// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowSettings.h"

#include <QSettings>
#include <QStringList>

namespace provisio {

namespace {

const QString kTreeWidthKey = QStringLiteral("Windows/CatalogTreeWidth");
const QString kReportGroup = QStringLiteral("Report Columns");

QSettings Store()
{
    return QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
}

}  // namespace

namespace WindowSettings {

int CatalogTreeWidth()
{
    bool bOk = false;
    const int nWidth = Store().value(kTreeWidthKey).toInt(&bOk);
    return bOk && nWidth > 0 ? nWidth : 0;
}

void SetCatalogTreeWidth(int nWidth)
{
    if (nWidth > 0)
        Store().setValue(kTreeWidthKey, nWidth);
}

QList<int> ReportColumnWidths(const QString& strReport)
{
    // Kept as "120 80 64": a damaged entry gives no widths rather than odd ones.
    const QStringList parts = Store()
                                  .value(kReportGroup + QLatin1Char('/') + strReport)
                                  .toString()
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> widths;
    for (const QString& strPart : parts) {
        bool bOk = false;
        const int nWidth = strPart.toInt(&bOk);
        if (!bOk || nWidth <= 0 || nWidth > 10000)
            return {};
        widths.append(nWidth);
    }
    return widths;
}

void SetReportColumnWidths(const QString& strReport, const QList<int>& widths)
{
    QStringList parts;
    for (int nWidth : widths)
        parts.append(QString::number(nWidth));
    Store().setValue(kReportGroup + QLatin1Char('/') + strReport, parts.join(QLatin1Char(' ')));
}

void Clear()
{
    QSettings settings = Store();
    settings.remove(kTreeWidthKey);
    settings.remove(kReportGroup);
}

}  // namespace WindowSettings

}  // namespace provisio
