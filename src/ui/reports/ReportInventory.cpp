// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportInventory.h"

#include "reports/ReportInventoryRows.h"

// Adds nothing to the base view but its rows and its object name.
ReportInventory::ReportInventory(CPvoDoc& doc, CPrompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<ReportInventoryRows>(doc), pParent)
{
    setObjectName(QStringLiteral("pantryListView"));
}
