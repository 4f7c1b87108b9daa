#include "controls/zone_layout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tessaril {
namespace {

// From the top: the bands' names, the bar, |ΔC|, the edges' values, the
// edges' symbols. A row is as tall as the font's line.
constexpr double kBarHeight = 10;
constexpr double kSide = 2;  // room at either end for an edge's tick
constexpr double kGap = 3;   // between labels in a row

struct Edge {
    QString symbol;
    double value;
};

QString valueText(double value) { return QString::fromStdString(numberToText(value)); }

// The edges above 0, from the innermost outward.
std::vector<Edge> edgesOf(const ZoneMarks& marks) {
    const double limit = marks.limit;
    if (!marks.zones) return {{QStringLiteral("MPEV"), limit}};
    std::vector<Edge> edges;
    if (limit - marks.expanded > 0)
        edges.push_back({QStringLiteral("MPEV−U"), limit - marks.expanded});
    edges.push_back({QStringLiteral("MPEV"), limit});
    edges.push_back({QStringLiteral("MPEV+U"), limit + marks.expanded});
    return edges;
}

struct Span {
    double from;
    double to;
    Zone zone;
};

std::vector<Span> spansOf(const ZoneMarks& marks, double outer) {
    const double limit = marks.limit;
    const double u = marks.expanded;
    if (!marks.zones) return {{0, limit, Zone::Conforms}, {limit, outer, Zone::DoesNotConform}};
    std::vector<Span> spans;
    if (limit - u > 0) spans.push_back({0, limit - u, Zone::Conforms});
    spans.push_back({std::max(limit - u, 0.0), limit + u, Zone::Undecided});
    spans.push_back({limit + u, outer, Zone::DoesNotConform});
    return spans;
}

// Labels of one row, each wanting to be centred on its anchor: moved apart
// just enough not to overlap, and kept inside the width.
void spreadInRow(std::vector<ZoneLabel*>& row, const std::vector<double>& anchors, double width) {
    double right = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        QRectF& box = row[i]->box;
        box.moveLeft(std::max({anchors[i] - box.width() / 2, right, 0.0}));
        right = box.right() + kGap;
    }
    double left = width;
    for (std::size_t i = row.size(); i-- > 0;) {
        QRectF& box = row[i]->box;
        box.moveRight(std::min(box.right(), left));
        left = box.left() - kGap;
    }
}

ZoneLabel labelOf(const QString& text, double top, const QFontMetricsF& metrics) {
    return {text, QRectF(0, top, std::ceil(metrics.horizontalAdvance(text)), metrics.height()), {}};
}

}  // namespace

QString zoneName(Zone zone) {
    switch (zone) {
        case Zone::Conforms:
            return QStringLiteral("合格");
        case Zone::Undecided:
            return QStringLiteral("待定");
        case Zone::DoesNotConform:
            return QStringLiteral("不合格");
    }
    return {};
}

QString zoneSentence(const ZoneMarks& marks) {
    if (!marks.shown) return QStringLiteral("示值误差未判定");
    const std::vector<Edge> edges = edgesOf(marks);
    const auto edge = [](const Edge& e) { return valueText(e.value); };
    QStringList parts;
    if (!marks.zones) {
        parts << QStringLiteral("合格：|△C| ≤ %1（MPEV）").arg(edge(edges[0]))
              << QStringLiteral("不合格：|△C| > %1").arg(edge(edges[0]));
    } else if (edges.size() == 3) {
        parts << QStringLiteral("合格：|△C| ≤ %1（MPEV − U）").arg(edge(edges[0]))
              << QStringLiteral("待定：%1 < |△C| < %2").arg(edge(edges[0]), edge(edges[2]))
              << QStringLiteral("不合格：|△C| ≥ %1（MPEV + U）").arg(edge(edges[2]))
              << QStringLiteral("MPEV = %1").arg(edge(edges[1]));
    } else {
        parts << QStringLiteral("无合格区：MPEV − U = %1 ≤ 0")
                     .arg(valueText(marks.limit - marks.expanded))
              << QStringLiteral("待定：|△C| < %1（MPEV + U）").arg(edge(edges[1]))
              << QStringLiteral("不合格：|△C| ≥ %1").arg(edge(edges[1]))
              << QStringLiteral("MPEV = %1").arg(edge(edges[0]));
    }
    parts << QStringLiteral("△C = %1 %，在%2区")
                 .arg(valueText(marks.error), zoneName(marks.errorZone));
    return parts.join(QStringLiteral("；"));
}

ZoneDrawing layOutZones(const ZoneMarks& marks, QSizeF size, const QFontMetricsF& metrics) {
    ZoneDrawing drawing;
    drawing.sentence = zoneSentence(marks);
    if (!marks.shown) return drawing;

    const double line = metrics.height();
    const double barTop = line;
    const double barBottom = barTop + kBarHeight;
    const double errorTop = barBottom + 1;
    const double valueTop = errorTop + line;
    const double symbolTop = valueTop + line;

    const std::vector<Edge> edges = edgesOf(marks);
    const double magnitude = std::fabs(marks.error);
    // Room beyond the outer edge for the 不合格 band and its name.
    const double outer = std::max(edges.back().value * 1.3, magnitude * 1.1);
    const double span = size.width() - 2 * kSide;
    const auto x = [&](double value) { return kSide + std::clamp(value / outer, 0.0, 1.0) * span; };

    // The bands, and the name of each: inside it where it fits, else as near
    // as the row allows with a leader down to the band.
    for (const Span& s : spansOf(marks, outer)) {
        drawing.bands.push_back(
            {QRectF(QPointF(x(s.from), barTop), QPointF(x(s.to), barBottom)), s.zone});
        drawing.names.push_back(labelOf(zoneName(s.zone), 0, metrics));
    }
    {
        std::vector<ZoneLabel*> row;
        std::vector<double> anchors;
        for (ZoneLabel& name : drawing.names) row.push_back(&name);
        for (const ZoneBand& band : drawing.bands) anchors.push_back(band.area.center().x());
        spreadInRow(row, anchors, size.width());
        for (std::size_t i = 0; i < row.size(); ++i) {
            const QRectF& band = drawing.bands[i].area;
            QRectF& box = row[i]->box;
            if (box.width() > band.width()) {
                const double at = std::clamp(anchors[i], box.left(), box.right());
                row[i]->leader =
                    QLineF(at, box.bottom(), band.center().x(), barTop + kBarHeight / 2);
            }
        }
    }

    // |ΔC|: on its own band's side of an edge it sits on, named with that band.
    drawing.errorAt = x(magnitude);
    for (const ZoneBand& band : drawing.bands) {
        if (band.zone == marks.errorZone && band.area.width() > 3) {
            drawing.errorAt =
                std::clamp(drawing.errorAt, band.area.left() + 1.5, band.area.right() - 1.5);
        }
    }
    drawing.error =
        labelOf(QStringLiteral("|△C| %1 %2").arg(valueText(magnitude), zoneName(marks.errorZone)),
                errorTop, metrics);
    {
        std::vector<ZoneLabel*> row{&drawing.error};
        spreadInRow(row, {drawing.errorAt}, size.width());
    }

    // Each edge's value, and below it its symbol, under its tick.
    std::vector<ZoneLabel> values;
    std::vector<ZoneLabel> symbols;
    std::vector<double> anchors;
    for (const Edge& edge : edges) {
        values.push_back(labelOf(valueText(edge.value), valueTop, metrics));
        symbols.push_back(labelOf(edge.symbol, symbolTop, metrics));
        anchors.push_back(x(edge.value));
    }
    for (std::vector<ZoneLabel>* labels : {&values, &symbols}) {
        std::vector<ZoneLabel*> row;
        for (ZoneLabel& label : *labels) row.push_back(&label);
        spreadInRow(row, anchors, size.width());
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // The tick runs from the bar down to the value; a value moved aside is led to.
        const QRectF& box = values[i].box;
        values[i].leader = QLineF(anchors[i], barBottom,
                                  std::clamp(anchors[i], box.left(), box.right()), box.top());
        drawing.edges.push_back({anchors[i], values[i], symbols[i]});
    }
    return drawing;
}

}  // namespace tessaril
