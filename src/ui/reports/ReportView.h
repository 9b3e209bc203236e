// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the four report views share: a list of the report's rows (the list is a
// thin view over a ReportRows object, which computes the rows, their texts and their
// order), following every announced change but a selection row by row; the Sort menu, header
// clicks and the "Sorted: " text of the sortable reports; a double-click on a row
// showing that foodstuff in the pantry window; export and printing. The Shopping
// List and the Rotation add a strip of input controls above the list.

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "document/DocumentView.h"
#include "ui/reports/ReportPrinter.h"

class QMenu;
class QPrinter;
class QLineEdit;
class QTableView;
class QVBoxLayout;

class QFontMetrics;

namespace provisio {

class Prompts;
class PlanDocument;
class ReportListModel;
class ReportRows;

class ReportView : public QWidget, public DocumentView {
    Q_OBJECT
public:
    // The height of the strip of input controls above the list.
    static constexpr int kStripHeight = 30;
    // The filter of the export's save dialog.
    static QString ExportFilter();

    ~ReportView() override;

    // Attaches the view to its document; from then on the list follows every change.
    void OnInitialUpdate();
    // Every hint but a selection updates the rows it concerns; a selection leaves them alone.
    void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) override;
    // Lets go of the document (the window is closing).
    void DetachDocument();
    PlanDocument* GetDocument() const { return m_doc; }

    // ---- Column widths.
    // The widths the Part's columns were drawn for assume characters this wide.
    static constexpr int kSpecifiedAverageChar = 6;
    // A column opens at most this many average characters wide (plus the cell's
    // margins); a text cut there shows whole in a tool tip.
    static constexpr int kMaxColumnChars = 40;
    // Columns are fitted to the first this many rows: the window opens at its top,
    // and a very long report is measured as far as a person would scroll in the
    // first moments, not to its end.
    static constexpr std::size_t kMeasuredRows = 1000;
    // The width column c opens with when the person has given it none: the
    // specified width scaled to the list's font, widened to its header and its
    // widest cell, capped at kMaxColumnChars.
    int FittedColumnWidth(int column) const;
    // The widths of the columns as the list shows them, by column index.
    QList<int> GetColumnWidths() const;
    // The width the view needs to show every column and its strip whole, without
    // scrolling sideways.
    int WantedWidth() const;
    // The name the person's column widths are kept under ("Summary").
    QString GetSettingsName() const;

    const ReportRows& GetRows() const { return *m_rows; }
    QTableView* GetList() const { return m_list; }
    ReportListModel* GetModel() const { return m_model; }

    // ---- Order (sortable reports; the Rotation has none of it).
    // The report's "&Sort" popup, its items checked for the command in force; null for
    // a report with a fixed order.
    QMenu* GetSortMenu();
    // The Sort menu command of that index; an index the menu lacks does nothing.
    void SortBy(int index);
    // A click on the header of that column.
    void OnColumnClick(int column);
    // "Sorted: Aisle, Item", or empty for a report with a fixed order.
    QString GetStatusText() const;

    // ---- Copy.
    // The selected rows, or every row when none is selected, as the list shows them:
    // tab-separated cells under a row of the column headers, a line per row, ready
    // to paste into a spreadsheet.
    QString GetRowsText() const;
    // Edit > Copy and Ctrl+C in the list: GetRowsText onto the clipboard.
    void CopyRows() const;

    // ---- Export and printing.
    // File > Export: asks for a file (proposing the report's name) and writes the
    // tab-delimited export; a file that cannot be written is reported.
    virtual void OnFileExport();
    // File > Print: the print dialog, then the printout on the printer chosen.
    void OnFilePrint(QPrinter& printer);
    // Prints on printer as it is set up, without a dialog.
    void OnFilePrintDirect(QPrinter& printer);
    // File > Print Preview.
    void OnFilePrintPreview(QPrinter& printer);
    // Prints the report as shown now on printer; the number of pages printed, or -1
    // when the printer cannot be started.
    virtual int Print(QPrinter& printer);
    // The line printed under the title of every page, in the language in use; empty
    // for most reports.
    virtual QString GetPrintHeading() const;
    // Prints to a PDF file without any printer; the pages printed or -1 as Print.
    int PrintToPdf(const QString& strPath);
    const ReportPrinter& GetReportPrinter() const { return m_printer; }

signals:
    // The order or the Sort menu state changed (the status bar follows).
    void OrderChanged();

protected:
    // Shows the wait cursor while it lives.
    class WaitCursor {
    public:
        WaitCursor();
        ~WaitCursor();
        WaitCursor(const WaitCursor&) = delete;
        WaitCursor& operator=(const WaitCursor&) = delete;
    };

    ReportView(PlanDocument& doc, Prompts& prompts, std::unique_ptr<ReportRows> pRows, QWidget* pParent);

    // A strip kStripHeight pixels high above the list, for the input controls.
    QWidget* AddStrip();
    // A strip of the same height below the list, for a line about the rows.
    QWidget* AddStripBelow();
    // Shows strText in a box that has just gained the focus, wholly selected.
    static void ShowSelected(QLineEdit* pField, const QString& strText);
    // Rebuilds or reorders the rows through change and shows the result.
    void ChangeRows(const std::function<void()>& change);
    // Before a header click takes effect: the input controls show the view's values.
    virtual void RefreshControls() {}
    // After the rows were rebuilt or reordered and the list shows them.
    virtual void OnRowsChanged() {}
    // Shows pWidget where the list was; the list stays, hidden, for the rows' export.
    void ShowInsteadOfList(QWidget* pWidget);
    // Writes the tab-delimited export to strPath; a failure is reported. Returns
    // whether the file was written.
    bool WriteExport(const QString& strPath);
    // Writes the picture that picture(bSvg) draws when strPath names a .png or .svg
    // file, else the tab-delimited export; a failure is reported. Returns whether the
    // file was written.
    bool WriteExportOrPicture(const QString& strPath, const std::function<QByteArray(bool bSvg)>& picture);
    // Asks for a file as File > Export does, adding strSuffix to a name typed without
    // one (and asking before that replaces a file); empty when cancelled.
    QString AskExportPath(const QString& strProposed, const QString& strFilter, const QString& strSuffix);
    ReportRows& Rows() { return *m_rows; }
    Prompts& GetPrompts() { return m_prompts; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The widths the person gave this report last, else the fitted ones.
    void ApplyOpeningWidths();
    // The widest of the given rows' cells in column c, with the header and the
    // specified width, capped at kMaxColumnChars. Cells that cannot be wider than
    // nKnown pixels may be left out (a column that is already that wide).
    int FittedColumnWidth(int column, const std::vector<std::size_t>& rows, int nKnown = 0) const;
    // The width of a cell's text in the list's font. Shaping is what fitting costs,
    // and a Show command brings the same texts back again and again, so widths are
    // kept while the font stays the same: KeepAdvancesFor, before a measurement,
    // drops them when the font has changed.
    void KeepAdvancesFor(const QFontMetrics& fm) const;
    int TextAdvance(const QFontMetrics& fm, const QString& strText) const;
    // Every row a column is fitted to.
    std::vector<std::size_t> MeasuredRows() const;
    // Columns the person never sized grow to fit the texts of these rows.
    void WidenColumnsToFit(const std::vector<std::size_t>& rows);
    void OnRowDoubleClicked();
    void UpdateSortState();
    void ReportPrintFailure(const QPrinter& printer);

    PlanDocument* m_doc;
    Prompts& m_prompts;
    std::unique_ptr<ReportRows> m_rows;
    QVBoxLayout* m_layout = nullptr;
    QTableView* m_list = nullptr;
    ReportListModel* m_model = nullptr;
    QMenu* m_sortMenu = nullptr;
    bool m_attached = false;
    // The widths last set or kept; a drag that leaves them different is kept.
    QList<int> m_keptWidths;
    // Whether the widths are the person's (dragged now or on an earlier day).
    bool m_personSized = false;
    ReportPrinter m_printer;
    // TextAdvance's widths, for texts in m_advanceFont at m_advanceAverage.
    mutable QHash<QString, int> m_advances;
    mutable QFont m_advanceFont;
    mutable int m_advanceAverage = 0;
};

}  // namespace provisio
