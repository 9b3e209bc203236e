// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A translator that marks whatever it is asked for, and the texts of a window
// that are not marked: a text that did not pass through the translator stands
// out. Texts that are the plan's (names, figures, file names) are left out by
// naming the objects that show them.

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTableView>
#include <QTranslator>

// Answers every text with the text in angle quotes, so that a text which did not
// pass through it stands out.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* pszSource, const char*, int) const override
    {
        return Marked(QString::fromUtf8(pszSource));
    }
    bool isEmpty() const override { return false; }
    static QString Marked(const QString& str) { return QStringLiteral("\u2039%1\u203A").arg(str); }
    static bool IsMarked(const QString& str) { return str.startsWith(QChar(0x2039)) && str.endsWith(QChar(0x203A)); }
};

// The window's own texts that are not marked, each as "what: text".
inline QStringList UnmarkedTexts(const QWidget& window, const QStringList& dataObjects)
{
    QStringList unmarked;
    auto Check = [&unmarked](const QString& strWhat, const QString& strText) {
        if (!strText.isEmpty() && !MarkingTranslator::IsMarked(strText))
            unmarked.append(strWhat + QStringLiteral(": ") + strText);
    };
    auto IsData = [&](const QWidget* pWidget) {
        for (const QWidget* p = pWidget; p && p != &window; p = p->parentWidget())
            if (dataObjects.contains(p->objectName()) || qobject_cast<const QCalendarWidget*>(p))
                return true;
        return false;
    };
    // A dialog's title is its own; a main window's names the plan.
    if (qobject_cast<const QDialog*>(&window))
        Check(QStringLiteral("title"), window.windowTitle());
    // Numbered menu entries are the recent plans and the open windows: names.
    static const QRegularExpression numbered(QStringLiteral("^&\\d "));
    for (const QWidget* pWidget : window.findChildren<QWidget*>()) {
        if (IsData(pWidget))
            continue;
        if (auto* pLabel = qobject_cast<const QLabel*>(pWidget))
            Check(QStringLiteral("label"), pLabel->text());
        else if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
            Check(QStringLiteral("button"), pButton->text());
        if (auto* pBox = qobject_cast<const QGroupBox*>(pWidget))
            Check(QStringLiteral("box"), pBox->title());
        if (auto* pView = qobject_cast<const QTableView*>(pWidget); pView && pView->model())
            for (int nCol = 0; nCol < pView->model()->columnCount(); ++nCol)
                Check(QStringLiteral("column"), pView->model()->headerData(nCol, Qt::Horizontal).toString());
        if (auto* pMenu = qobject_cast<const QMenu*>(pWidget)) {
            Check(QStringLiteral("menu"), pMenu->title());
            for (const QAction* pAction : pMenu->actions())
                if (!pAction->isSeparator() && !numbered.match(pAction->text()).hasMatch())
                    Check(QStringLiteral("command"), pAction->text());
        }
        if (auto* pList = qobject_cast<const QListWidget*>(pWidget))
            for (int nRow = 0; nRow < pList->count(); ++nRow)
                Check(QStringLiteral("entry"), pList->item(nRow)->text());
        if (auto* pChoice = qobject_cast<const QComboBox*>(pWidget))
            for (int nItem = 0; nItem < pChoice->count(); ++nItem)
                Check(QStringLiteral("choice"), pChoice->itemText(nItem));
        Check(QStringLiteral("accessible name"), pWidget->accessibleName());
        Check(QStringLiteral("tool tip"), pWidget->toolTip());
    }
    return unmarked;
}
