// A drawing of the judgement's zones on the axis of |ΔC|, from 0: the 合格,
// 待定 and 不合格 bands, their edges MPEV − U, MPEV and MPEV + U with their
// values, and |ΔC| marked on the side of an edge its verdict puts it. Every
// band is named in text (outside it, with a leader, where it is too narrow)
// and hatched differently, so nothing is told by colour alone; a screen
// reader gets the same as a sentence.
#pragma once

#include <QWidget>

#include "core/conformity.h"

namespace tessaril {

class ZoneChart : public QWidget {
    Q_OBJECT
public:
    explicit ZoneChart(QWidget* parent);

    void showMarks(const ZoneMarks& marks);
    const ZoneMarks& marks() const { return marks_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZoneMarks marks_;
};

}  // namespace tessaril
