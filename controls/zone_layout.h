// Where each part of the judgement's zone drawing goes, worked out apart
// from the painting so that tests can check it: the bands on the axis of
// |ΔC| from 0, a name for each band, a label for each edge, and the mark of
// |ΔC|. Labels never overlap; one that cannot stand beside what it names
// gets a leader to it.
#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/conformity.h"

namespace tessaril {

QString zoneName(Zone zone);

struct ZoneBand {
    QRectF area;
    Zone zone;
};

struct ZoneLabel {
    QString text;
    QRectF box;
    QLineF leader;  // null where the label stands at what it names
};

// An edge between two bands: its value under its tick, its symbol below.
struct EdgeLabels {
    double at;
    ZoneLabel value;  // its leader is the tick, from the bar to the value
    ZoneLabel symbol;
};

struct ZoneDrawing {
    std::vector<ZoneBand> bands;    // from 0 outward
    std::vector<ZoneLabel> names;   // one per band, in the same order
    std::vector<EdgeLabels> edges;  // MPEV − U (where above 0), MPEV, MPEV + U
    ZoneLabel error;                // |ΔC| with the zone it lies in
    double errorAt = 0;             // where the mark of |ΔC| is drawn
    QString sentence;               // all of it in words, for screen readers
};

// The drawing of marks in a widget of that size, its texts in that font.
ZoneDrawing layOutZones(const ZoneMarks& marks, QSizeF size, const QFontMetricsF& metrics);

// The sentence alone (also when nothing was judged).
QString zoneSentence(const ZoneMarks& marks);

}  // namespace tessaril
