// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Summary window's view: every shown foodstuff with what is stored, what the
// goal requires, what is lacking and its cost, shelf life, factor, vendor and priority.

#include "ui/reports/ReportView.h"

namespace provisio {

class SummaryView : public ReportView {
    Q_OBJECT
public:
    SummaryView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);
};

}  // namespace provisio
