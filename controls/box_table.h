// A table of boxes: column headings, then rows of input and result boxes in
// an area that scrolls, each row numbered at its left. It shows as many rows
// as have texts and one empty row below them, never fewer than its row says.
#pragma once

#include <QWidget>
#include <vector>

#include "controls/control_rows.h"

class QLineEdit;
class QScrollArea;

namespace tessaril {

class BoxTable : public QWidget {
    Q_OBJECT
public:
    BoxTable(const BoxTableRow& row, QWidget* parent);

    // Rows 0 to shownRows() - 1 show; the rest are hidden until a text is
    // put in the row above them.
    int shownRows() const { return shownRows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRowsInUse();

    struct Box {
        QLineEdit* box;
        int row;
    };

    QScrollArea* area_;
    QWidget* rows_;
    std::vector<Box> boxes_;
    std::vector<QWidget*> numbers_;
    int rowHeight_;
    int leastRows_;
    int shownRows_ = 0;
};

}  // namespace tessaril
