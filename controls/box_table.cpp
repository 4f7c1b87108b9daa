/*
 * Headings sit in a fixed strip above a scroll area whose inner widget holds the boxes and the row
 * numbers. After construction, each box's textChanged drives showRowsInUse. It hides the rows
 * below the last one holding text plus one, and sizes the inner widget so scrolling stops at the
 * last shown row. A focus filter on every box scrolls it into view.
 */
#include "controls/box_table.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>

#include "controls/look.h"
#include "controls/transparent_label.h"

namespace tessaril {
namespace {

// Height of the heading strip; the scroll area starts just below it and is that much shorter than
// the row's place.
constexpr int kHeadHeight = 18;
constexpr int kNumberWidth = 20;  // the row numbers, left of the boxes

TransparentLabel* label(const QString& text, QWidget& parent, QRect place) {
    auto* label = new TransparentLabel(text, TextAlign::Centre, false, false, &parent);
    label->setFont(songFont(12));
    label->setGeometry(place);
    return label;
}

}  // namespace

BoxTable::BoxTable(const BoxTableRow& row, QWidget* parent)
    : QWidget(parent),
      area_(new QScrollArea(this)),
      rows_(new QWidget),
      rowHeight_(row.rowHeight),
      leastRows_(row.rowsShown) {
    for (const ColumnHead& head : row.heads) {
        label(displayText(head.text), *this, {head.left, 0, head.width, kHeadHeight});
    }
    area_->setGeometry(0, kHeadHeight, row.place.width, row.place.height - kHeadHeight);
    area_->setWidget(rows_);
    area_->setWidgetResizable(false);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setFocusPolicy(Qt::NoFocus);

    int rowCount = 0;
    int right = 0;
    const auto add = [&](const auto& cell) {
        auto* box = static_cast<QLineEdit*>(cell.create(*rows_));
        box->setObjectName(QString::fromUtf8(cell.name));
        box->setGeometry(cell.place.left, cell.place.top, cell.place.width, cell.place.height);
        // A box's row comes from its top alone: with rowHeight 25, a box at top 50 is row 2, and
        // makes rowCount at least 3.
        const int index = cell.place.top / rowHeight_;
        boxes_.push_back({box, index});
        rowCount = std::max(rowCount, index + 1);
        right = std::max(right, cell.place.left + cell.place.width);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &BoxTable::showRowsInUse);
    };
    for (const InputBoxRow& cell : row.inputs) add(cell);
    for (const ResultBoxRow& cell : row.results) add(cell);
    for (int index = 0; index < rowCount; ++index) {
        numbers_.push_back(label(QString::number(index + 1), *rows_,
                                 {0, index * rowHeight_, kNumberWidth, rowHeight_}));
    }
    // Keeps the lower bound of the clamp in showRowsInUse no greater than its upper bound, the
    // number of rows.
    leastRows_ = std::min(leastRows_, rowCount);
    // The width reaches the right edge of the widest box; the height is left to showRowsInUse, and
    // since the widget is not resizable the area keeps the size set.
    rows_->resize(right, 0);
    showRowsInUse();
}

bool BoxTable::eventFilter(QObject* watched, QEvent* event) {
    // A box the focus reaches by Tab or by a click scrolls into view.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QWidget*>(watched)) area_->ensureWidgetVisible(box, 0, 0);
    }
    return QWidget::eventFilter(watched, event);
}

void BoxTable::showRowsInUse() {
    int inUse = 0;
    for (const Box& box : boxes_) {
        if (!box.box->text().isEmpty()) inUse = std::max(inUse, box.row + 1);
    }
    // With leastRows_ 3 and 10 rows, text in row index 4 gives clamp(6, 3, 10) = 6; no text at all
    // gives 3.
    const int shown = std::clamp(inUse + 1, leastRows_, static_cast<int>(numbers_.size()));
    if (shown == shownRows_) return;
    shownRows_ = shown;
    for (const Box& box : boxes_) box.box->setVisible(box.row < shown);
    for (int index = 0; index < static_cast<int>(numbers_.size()); ++index) {
        numbers_[static_cast<std::size_t>(index)]->setVisible(index < shown);
    }
    rows_->resize(rows_->width(), shown * rowHeight_);
}

}  // namespace tessaril
