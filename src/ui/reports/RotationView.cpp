// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/RotationView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "desktop/AppTranslations.h"
#include "reports/RotationRows.h"
#include "ui/MenuFocus.h"
#include "ui/Prompts.h"
#include "ui/reports/ReportAmountBox.h"

namespace provisio {

// Builds the RotationRows for the document and hands it to ReportView, which owns it from then on;
// the strip with the label and the months field is then added above the list.
RotationView::RotationView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<RotationRows>(doc), pParent)
{
    setObjectName(QStringLiteral("rotationView"));
    QWidget* pStrip = AddStrip();
    auto* pLayout = new QHBoxLayout(pStrip);
    pLayout->setContentsMargins(8, 3, 8, 3);
    pLayout->setSpacing(8);
    auto* pLabel = new QLabel(tr("Show items that expire in the number of coming months:"), pStrip);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_monthsBox = new QLineEdit(pStrip);
    m_monthsBox->setObjectName(QStringLiteral("monthsField"));
    m_monthsBox->setAccessibleDescription(tr("A whole number of months"));
    // The field is wide enough for seven zero digits in its own font, plus 12 pixels for its frame
    // and margins.
    m_monthsBox->setFixedWidth(m_monthsBox->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    // The field starts with the months the rows were built with.
    m_monthsBox->setText(QString::number(GetRotationRows().GetMonths()));
    pLabel->setBuddy(m_monthsBox);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_monthsBox);
    pLayout->addStretch(1);
    // The view watches the field's events: leaving it or pressing Enter takes the number, and
    // non-digit keys are dropped (eventFilter below).
    m_monthsBox->installEventFilter(this);
}

const RotationRows& RotationView::GetRotationRows() const
{
    // The cast holds because the constructor always hands ReportView a RotationRows.
    return static_cast<const RotationRows&>(GetRows());
}

RotationRows& RotationView::EditableRotationRows()
{
    return static_cast<RotationRows&>(Rows());
}

bool RotationView::RevertPendingEdit()
{
    return ReportAmountBox::RevertPendingText(m_monthsBox, QString::number(GetRotationRows().GetMonths()));
}

void RotationView::OnMonthsFocusOut()
{
    if (!GetDocument())
        return;  // the window is closing
    // The text is copied before the rebuild, which the lambda below reads by reference.
    const std::string strText = m_monthsBox->text().toStdString();
    bool bTaken = false;
    {
        // The braces end the wait cursor as soon as the rows are rebuilt, before the field is
        // rewritten or the message is queued.
        WaitCursor wait;
        // Rebuilt even when the number did not change.
        ChangeRows([this, &strText, &bTaken] { bTaken = EditableRotationRows().EnterMonths(strText); });
    }
    if (bTaken) {
        // The field shows the months in the form the rows keep them, as QString::number writes
        // them.
        m_monthsBox->setText(QString::number(GetRotationRows().GetMonths()));
        return;
    }
    // The message waits until the focus change that brought us here is over.
    QTimer::singleShot(0, this, [this, pField = QPointer<QLineEdit>(m_monthsBox)] {
        GetPrompts().ShowError(this, AppTranslations::CoreText(RotationRows::GetMonthsInvalidMessage()));
        if (pField) {
            // The field shows the months still in force, refocused and wholly selected, so the
            // person can type again at once.
            pField->setText(QString::number(GetRotationRows().GetMonths()));
            pField->setFocus();
            pField->selectAll();
        }
    });
}

bool RotationView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_monthsBox) {
        // A focus change that IsMenuFocusChange reports leaves the typed text untaken.
        if (pEvent->type() == QEvent::FocusOut && !IsMenuFocusChange(pEvent)) {
            OnMonthsFocusOut();
        } else if (pEvent->type() == QEvent::KeyPress) {
            auto* pKey = static_cast<QKeyEvent*>(pEvent);
            if (pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) {
                OnMonthsFocusOut();
                m_monthsBox->selectAll();
                // Consuming Enter keeps it from reaching any other handler once the number is
                // taken.
                return true;
            }
            // Typed input is a whole number.
            const QString strText = pKey->text();
            // Only typed characters are checked here: keys with no text or a non-printing one
            // (Backspace, arrows) pass, and pasted text is judged by EnterMonths alone.
            if (!strText.isEmpty() && strText.at(0).isPrint() && !strText.at(0).isDigit())
                return true;
        }
    }
    return ReportView::eventFilter(pWatched, pEvent);
}

}  // namespace provisio
