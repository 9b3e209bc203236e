// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens report windows for a document. The desktop layer implements it; without
// one (the command-line tool, core tests) the View report commands do nothing.

#include <string>

#include "document/ReportWindowKind.h"

class CPvoDoc;
class IReportWindow;

class IReportWindowFactory {
public:
    virtual ~IReportWindowFactory() = default;

    // Creates, shows and returns a report window of this kind attached to doc with the
    // given caption, or null when none could be made. The window stays owned by the
    // desktop layer.
    virtual IReportWindow* OpenReportWindow(CPvoDoc& doc, ReportWindowKind kind,
                                            const std::string& strTitle) = 0;
};
