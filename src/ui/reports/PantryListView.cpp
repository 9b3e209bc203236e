// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/PantryListView.h"

#include "reports/PantryListRows.h"

namespace provisio {

// This view differs from a plain ReportView only in its PantryListRows and its object name. It
// adds no strip.
PantryListView::PantryListView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<PantryListRows>(doc), pParent)
{
    setObjectName(QStringLiteral("pantryListView"));
}

}  // namespace provisio
