// The budget table as a block of spreadsheet cells. A block pasted into a
// cell fills whole rows of input cells, in their column order, from that
// cell's row down, all or nothing; a column of readings pasted into a 值
// cell makes that row Type A, with s (n − 1) and n of the readings. A copy
// is the whole budget as a certificate's annex tabulates it: the headings,
// one line per component with its computed cells, then the figures.
#pragma once

#include <QPointer>

#include "controls/sheet_row.h"

namespace tessaril {

class BudgetSheet : public SheetRow {
    Q_OBJECT
public:
    // The page's table cells and figures, found by their rows' names.
    explicit BudgetSheet(QWidget& page);

    bool pasteRange(InputBox& into, const QString& text) override;
    void copyToClipboard() const override;

private:
    // Readings, one per row, put into `row` as a Type A component.
    void pasteReadings(InputBox& into, const std::vector<QStringList>& rows, std::size_t row);
    // Why the rows cannot fill the table from row `first`; empty if they can.
    QString refusal(const std::vector<QStringList>& rows, std::size_t first) const;

    QPointer<QWidget> page_;
};

// The page table's maker of its sheet.
SheetRow* makeBudgetSheet(QWidget& page);

}  // namespace tessaril
