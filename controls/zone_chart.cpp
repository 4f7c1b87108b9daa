#include "controls/zone_chart.h"

#include <QPainter>

#include "controls/look.h"
#include "controls/zone_layout.h"

namespace tessaril {

namespace {

// Light tones under black text, each with its own hatching.
QBrush fillOf(Zone zone) {
    switch (zone) {
        case Zone::Conforms:
            return QColor(0xC8, 0xE6, 0xC9);
        case Zone::Undecided:
            return {QColor(0xE0, 0xB0, 0x00), Qt::Dense6Pattern};
        case Zone::DoesNotConform:
            return {QColor(0xC0, 0x30, 0x30), Qt::BDiagPattern};
    }
    return {};
}

// A label on the face colour, so that a tick or leader passing behind it
// never runs through its text.
void drawLabel(QPainter& painter, const ZoneLabel& label, const QColor& face) {
    painter.fillRect(label.box, face);
    painter.drawText(label.box, Qt::AlignCenter, label.text);
}

}  // namespace

ZoneChart::ZoneChart(QWidget* parent) : QWidget(parent) {
    setFont(songFont(12));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("判定区间图"));
    setAccessibleDescription(zoneSentence(marks_));
}

void ZoneChart::showMarks(const ZoneMarks& marks) {
    marks_ = marks;
    setAccessibleDescription(zoneSentence(marks_));
    update();
}

void ZoneChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!marks_.shown) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("判定后在此显示判定区间"));
        return;
    }
    const ZoneDrawing drawing = layOutZones(marks_, size(), QFontMetricsF(font()));
    const QColor face = palette().color(QPalette::Window);
    painter.setPen(Qt::black);

    for (const ZoneBand& band : drawing.bands) {
        painter.fillRect(band.area, Qt::white);
        painter.fillRect(band.area, fillOf(band.zone));
        painter.drawRect(band.area);
    }
    // Ticks and leaders first, the labels over them.
    painter.setPen(QPen(Qt::black, 1));
    for (const EdgeLabels& edge : drawing.edges) painter.drawLine(edge.value.leader);
    for (const ZoneLabel& name : drawing.names) {
        if (!name.leader.isNull()) painter.drawLine(name.leader);
    }
    for (const ZoneLabel& name : drawing.names) drawLabel(painter, name, face);
    for (const EdgeLabels& edge : drawing.edges) {
        drawLabel(painter, edge.value, face);
        drawLabel(painter, edge.symbol, face);
    }

    // |ΔC|: a heavy line through the bar, its label just below.
    const QRectF bar = drawing.bands.front().area;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(drawing.errorAt, bar.top() - 3),
                     QPointF(drawing.errorAt, drawing.error.box.top()));
    painter.setPen(Qt::black);
    drawLabel(painter, drawing.error, face);
}

}  // namespace tessaril
