// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amount box of a report's strip (the Shopping List's amount, the Shopping
// Trip's budget): typed input is an amount (digits and a decimal point); gaining
// the focus shows the amount for editing, losing it takes the amount, and Enter
// does both, keeping the focus. The view's own event filter passes the box's
// events here, so nothing reaches a view that is being destroyed.

#include <cstdint>
#include <functional>
#include <string>

class QEvent;
class QLineEdit;
class QString;
class QWidget;

namespace provisio {

class ReportAmountBox {
public:
    // A box in pStrip wide enough for "$0000000.00", named "amountField".
    static QLineEdit* MakeField(QWidget* pStrip);

    // The amount as the box shows it, in the household's currency ("$100.00",
    // "100,00 €"), and while it is edited: the bare number ("100,00").
    static QString ShownText(std::uint64_t cents);
    static QString EditText(std::uint64_t cents);
    // What the box holds, in any form it was shown or typed in, as the core reads
    // an amount ("100.00").
    static std::string TakenText(const QLineEdit* pBox);

    // One event of the box: calls onFocusIn or onFocusOut as it calls for. Returns
    // true when the event is used up (Enter, a character an amount cannot hold).
    static bool HandleEvent(QEvent* pEvent, const std::function<void()>& onFocusIn,
                            const std::function<void()>& onFocusOut);

    // Edit > Undo beside a strip box: while the box has the focus and holds text the
    // report has not taken, it gets the text in use back. Returns whether it did.
    static bool RevertPendingText(QLineEdit* pBox, const QString& strInUse);
};

}  // namespace provisio
