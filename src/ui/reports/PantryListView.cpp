// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/PantryListView.h"

#include "reports/PantryListRows.h"

PantryListView::PantryListView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<PantryListRows>(doc), pParent)
{
    setObjectName(QStringLiteral("pantryListView"));
}
