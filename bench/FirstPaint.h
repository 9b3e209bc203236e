// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the program once a window has painted: an application-wide filter that, at
// the first paint event for a widget of the window it watches for, lets that paint
// (and the rest of the window's) finish and then quits the event loop. The
// start-up benchmarks time a process from its launch to its exit this way.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

class QuitAfterFirstPaint : public QObject {
public:
    // isWatched tells whether a top-level window is the one to wait for.
    explicit QuitAfterFirstPaint(std::function<bool(const QWidget*)> isWatched)
        : m_isWatched(std::move(isWatched))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (!m_done && pEvent->type() == QEvent::Paint && pWatched->isWidgetType() &&
            m_isWatched(static_cast<QWidget*>(pWatched)->window())) {
            m_done = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    std::function<bool(const QWidget*)> m_isWatched;
    bool m_done = false;
};
