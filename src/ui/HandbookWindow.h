// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handbook: the program's manual, made into HTML when the program is built and
// compiled into it, so it is there offline and always matches the program. A window
// of its own beside the main window, so the person can read and work at once.

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace provisio {

class HandbookWindow : public QWidget {
    Q_OBJECT
public:
    explicit HandbookWindow(QWidget* pParent = nullptr);

    // The handbook's first page, in the language in use where it has been
    // translated, in English otherwise.
    static QUrl HomePage();

    QTextBrowser* GetBrowser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
};

}  // namespace provisio
