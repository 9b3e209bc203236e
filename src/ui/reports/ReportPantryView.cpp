// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportPantryView.h"

#include "reports/ReportSummaryRows.h"

// Hands the base view a ReportSummaryRows built on the same doc, passed as a unique_ptr so the
// view owns those rows.
ReportPantryView::ReportPantryView(CPvoDoc& doc, CPrompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<ReportSummaryRows>(doc), pParent)
{
    setObjectName(QStringLiteral("summaryView"));
}
