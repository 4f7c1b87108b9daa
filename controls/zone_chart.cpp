#include "controls/zone_chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/look.h"
#include "core/numbers.h"

namespace tessaril {

namespace {

constexpr int kNameTop = 0;
constexpr int kBarTop = 15;
constexpr int kBarHeight = 14;
constexpr int kValueTop = kBarTop + kBarHeight + 2;
constexpr int kLineHeight = 13;
constexpr int kSideMargin = 4;

enum class Zone { Conforms, Undecided, DoesNotConform };

struct Band {
    double from;
    double to;
    Zone zone;
};

QString nameOf(Zone zone) {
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

QString valueText(double value) { return QString::fromStdString(numberToText(value)); }

// The bands from the left edge to the right, with `outer` beyond the last
// edge on either side.
std::vector<Band> bandsOf(const ZoneMarks& marks, double outer) {
    const double limit = marks.limit;
    const double u = marks.expanded;
    if (!marks.zones) {
        return {{-outer, -limit, Zone::DoesNotConform},
                {-limit, limit, Zone::Conforms},
                {limit, outer, Zone::DoesNotConform}};
    }
    std::vector<Band> bands{{-outer, -(limit + u), Zone::DoesNotConform}};
    if (limit - u > 0) {
        bands.push_back({-(limit + u), -(limit - u), Zone::Undecided});
        bands.push_back({-(limit - u), limit - u, Zone::Conforms});
        bands.push_back({limit - u, limit + u, Zone::Undecided});
    } else {
        bands.push_back({-(limit + u), limit + u, Zone::Undecided});
    }
    bands.push_back({limit + u, outer, Zone::DoesNotConform});
    return bands;
}

// The positive edges between the bands, for the values written under them.
std::vector<double> edgesOf(const ZoneMarks& marks) {
    if (!marks.zones) return {marks.limit};
    if (marks.limit - marks.expanded > 0) {
        return {marks.limit - marks.expanded, marks.limit + marks.expanded};
    }
    return {marks.limit + marks.expanded};
}

QString sentenceOf(const ZoneMarks& marks) {
    if (!marks.shown) return QStringLiteral("示值误差未判定");
    QStringList parts;
    const std::vector<double> edges = edgesOf(marks);
    if (!marks.zones) {
        parts << QStringLiteral("合格：|△C| ≤ %1").arg(valueText(edges[0]))
              << QStringLiteral("不合格：|△C| > %1").arg(valueText(edges[0]));
    } else if (edges.size() == 2) {
        parts
            << QStringLiteral("合格：|△C| ≤ %1").arg(valueText(edges[0]))
            << QStringLiteral("待定：%1 < |△C| < %2").arg(valueText(edges[0]), valueText(edges[1]))
            << QStringLiteral("不合格：|△C| ≥ %1").arg(valueText(edges[1]));
    } else {
        parts << QStringLiteral("待定：|△C| < %1").arg(valueText(edges[0]))
              << QStringLiteral("不合格：|△C| ≥ %1").arg(valueText(edges[0]));
    }
    parts << QStringLiteral("△C = %1 %").arg(valueText(marks.error));
    return parts.join(QStringLiteral("；"));
}

}  // namespace

ZoneChart::ZoneChart(QWidget* parent) : QWidget(parent) {
    setFont(songFont(12));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("判定区间图"));
    setAccessibleDescription(sentenceOf(marks_));
}

void ZoneChart::showMarks(const ZoneMarks& marks) {
    marks_ = marks;
    setAccessibleDescription(sentenceOf(marks_));
    update();
}

void ZoneChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    if (!marks_.shown) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("判定后在此显示判定区间"));
        return;
    }
    const double outerEdge = marks_.zones ? marks_.limit + marks_.expanded : marks_.limit;
    // Room beyond the outer edges for the 不合格 bands' names.
    const double outer = std::max(outerEdge * 1.8, std::fabs(marks_.error) * 1.1);
    const double centre = width() / 2.0;
    const double half = centre - kSideMargin;
    const auto x = [&](double value) {
        return centre + std::clamp(value / outer, -1.0, 1.0) * half;
    };
    const QFontMetrics metrics(font());

    for (const Band& band : bandsOf(marks_, outer)) {
        const QRectF area(QPointF(x(band.from), kBarTop),
                          QPointF(x(band.to), kBarTop + kBarHeight));
        painter.fillRect(area, Qt::white);
        painter.fillRect(area, fillOf(band.zone));
        painter.drawRect(area);
        // A name that does not fit its band is left to the sentence for screen readers
        // and to the neighbouring bands' names.
        const QString name = nameOf(band.zone);
        if (metrics.horizontalAdvance(name) <= area.width()) {
            painter.drawText(QRectF(area.left(), kNameTop, area.width(), kLineHeight),
                             Qt::AlignCenter, name);
        }
    }

    // The edges' values, each under its edge where it does not overlap the last one.
    double lastRight = x(0) + metrics.horizontalAdvance(QStringLiteral("0")) / 2.0;
    painter.drawText(QRectF(x(0) - 20, kValueTop, 40, kLineHeight), Qt::AlignCenter,
                     QStringLiteral("0"));
    for (const double edge : edgesOf(marks_)) {
        const QString text = valueText(edge);
        const double textWidth = metrics.horizontalAdvance(text);
        const double left = std::min(x(edge) - textWidth / 2, width() - textWidth);
        if (left < lastRight + 4) continue;
        painter.drawText(QRectF(left, kValueTop, textWidth, kLineHeight), Qt::AlignCenter, text);
        lastRight = left + textWidth;
    }

    // ΔC: a line through the bar and its value below.
    const double at = x(marks_.error);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(at, kBarTop - 3), QPointF(at, kBarTop + kBarHeight + 3));
    const QString label = QStringLiteral("△C %1").arg(valueText(marks_.error));
    const double labelWidth = metrics.horizontalAdvance(label);
    const double labelLeft = std::clamp(at - labelWidth / 2, 0.0, width() - labelWidth);
    painter.drawText(QRectF(labelLeft, kValueTop + kLineHeight, labelWidth, kLineHeight),
                     Qt::AlignCenter, label);
}

}  // namespace tessaril
