// A drawing of the judgement's zones on the indication error's axis: the
// 合格, 待定 and 不合格 bands between −(MPEV + U95) and MPEV + U95, their
// edges' values and ΔC marked. Every band is named in text and hatched
// differently, so nothing is told by colour alone; a screen reader gets the
// same as a sentence.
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
