// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An open report window as its document sees it. The desktop layer implements it;
// the document holds it without owning it and only retitles or closes it.

#include <string>

class IReportWindow {
public:
    virtual ~IReportWindow() = default;

    // Sets the window's caption (after a save: "home.pvo: Summary").
    virtual void SetTitle(const std::string& strTitle) = 0;

    // Destroys the window. The window must call CPvoDoc::OnReportWindowClosed on its
    // way out, as it must however else it is closed.
    virtual void Close() = 0;
};
