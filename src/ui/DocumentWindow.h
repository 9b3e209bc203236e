// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of a document inside the main window: a pantry window (catalog tree and
// detail form) or a report window. The main window asks the active one for its Sort
// popup, its sort indicator text and which of the File commands it handles.

#include <QMdiSubWindow>
#include <QString>

class QMenu;

namespace provisio {

class PlanDocument;

class DocumentWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(PlanDocument& doc, QWidget* pParent = nullptr);

    // Null once the window has let go of its document (it is closing).
    PlanDocument* GetDocument() const { return m_doc; }

    // True for a pantry window, false for a report window.
    virtual bool IsPantryWindow() const = 0;
    // The window's own "&Sort" popup (owned by the window), or null for a plain
    // "&Sort" item without entries.
    virtual QMenu* GetSortMenu() = 0;
    // The status bar's sort indicator while this window is active ("Sorted: Item").
    virtual QString GetSortIndicator() const = 0;

    // File > Export, Print... and Print Preview: only report windows handle them.
    virtual bool CanExport() const { return false; }
    virtual void OnFileExport() {}
    virtual bool CanPrint() const { return false; }
    virtual void OnFilePrint() {}
    virtual void OnFilePrintPreview() {}
    // Edit > Copy while no text box has the focus: only report windows copy (their rows).
    virtual bool CanCopy() const { return false; }
    virtual void OnEditCopy() {}

protected:
    void ForgetDocument() { m_doc = nullptr; }

private:
    PlanDocument* m_doc;
};

}  // namespace provisio
