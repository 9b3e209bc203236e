// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Pantry List window's view: every foodstuff the pantry holds any of, whatever
// the shown priorities. Printed as "Inventory Report".

#include "ui/reports/ReportView.h"

namespace provisio {

class PantryListView : public ReportView {
    Q_OBJECT
public:
    PantryListView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);
};

}  // namespace provisio
