// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up picture. It goes away at the first click, key press or loss of
// focus, or when the application decides it has been up long enough; whoever
// created it learns of that through the callback given at construction.

#include <QDialog>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace provisio {

class SplashScreen : public QDialog {
    Q_OBJECT
public:
    // onGone is called once, when the splash is taken down for whatever reason.
    explicit SplashScreen(std::function<void()> onGone);

    // Shows the picture centred on the screen and paints it at once.
    void ShowCentred();
    // Takes the window down (hidden at once, deleted later) and reports it. Safe to
    // call more than once.
    void DestroyWindow();

    // Enter and Escape take the window down instead of ending a modal loop.
    void accept() override { DestroyWindow(); }
    void reject() override { DestroyWindow(); }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    std::function<void()> m_onGone;
    bool m_gone = false;
    // Only a window that had the focus can lose it.
    bool m_wasActive = false;
};

}  // namespace provisio
