// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows while no plan is open: what the program is for and
// the ways to begin (a new plan, a plan on disk, the example plan, a recent plan),
// so that a first start does not face an empty grey area.

#include <QList>
#include <QStringList>
#include <QWidget>

class QCommandLinkButton;
class QLabel;
class QVBoxLayout;

namespace provisio {

class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget* pParent = nullptr);

    // The recent plans offered, newest first (full paths).
    void SetRecentFiles(const QStringList& files);
    // Whether an example plan was found to open; without one its button is grey
    // and says why.
    void SetExampleAvailable(bool bAvailable);

    QCommandLinkButton* GetNewPlanButton() const { return m_newPlan; }
    QCommandLinkButton* GetOpenButton() const { return m_open; }
    QCommandLinkButton* GetExampleButton() const { return m_example; }
    const QList<QCommandLinkButton*>& GetRecentButtons() const { return m_recentButtons; }

signals:
    void NewPlanRequested();
    void OpenRequested();
    void ExampleRequested();
    void RecentRequested(const QString& strPath);

private:
    void RebuildRecentButtons();

    QLabel* m_title = nullptr;
    QLabel* m_purpose = nullptr;
    QCommandLinkButton* m_newPlan = nullptr;
    QCommandLinkButton* m_open = nullptr;
    QCommandLinkButton* m_example = nullptr;
    QLabel* m_recentHeading = nullptr;
    QVBoxLayout* m_recentLayout = nullptr;
    QList<QCommandLinkButton*> m_recentButtons;
    QStringList m_recentFiles;
};

}  // namespace provisio
