// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/SummaryView.h"

#include "reports/SummaryRows.h"

namespace provisio {

// Hands ReportView a SummaryRows for the document. Besides that, the view only sets its object
// name.
SummaryView::SummaryView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<SummaryRows>(doc), pParent)
{
    setObjectName(QStringLiteral("summaryView"));
}

}  // namespace provisio
