// The zone drawing's layout at the worked example's budget (U95 0.36, ΔC
// 0.16) and at edges ΔC sits on: every band named, every edge written, no
// label over another or out of the drawing, and |ΔC| marked inside the band
// its verdict puts it in.
#include "controls/zone_layout.h"

#include <QtTest>

#include "calculation_test.h"
#include "controls/look.h"

using namespace tessaril;

namespace {

// The same size is used to lay out the drawing and, as the whole rectangle, to check that every
// label fits inside it.
constexpr QSizeF kSize(176, 60);  // the judgement page's drawing

// QRectF::intersects is false for rectangles that only share an edge, so labels may touch but must
// not overlap.
bool apart(const QRectF& a, const QRectF& b) { return !a.intersects(b); }

}  // namespace

// Registering ZoneMarks with the meta-type system lets it serve as a QTest data column.
Q_DECLARE_METATYPE(ZoneMarks)

class ZoneLayoutTest : public testing::CalculationTest {
    Q_OBJECT

private slots:
    // The expected edges are the MPEV minus U, the MPEV and the MPEV plus U. For example, 1.0 and
    // 0.36 give "0.64", "1" and "1.36". With an MPEV of 0.16, the lower edge would be negative, so
    // only "0.16" and "0.52" are expected.
    void everythingNamedAndApart_data() {
        QTest::addColumn<ZoneMarks>("marks");
        QTest::addColumn<QStringList>("edges");
        using enum Zone;
        QTest::newRow("MPEV 1.0") << ZoneMarks{true, true, 1.0, 0.36, 0.16, Conforms}
                                  << QStringList{"0.64", "1", "1.36"};
        QTest::newRow("MPEV 0.5: 合格 narrow") << ZoneMarks{true, true, 0.5, 0.36, -0.16, Undecided}
                                               << QStringList{"0.14", "0.5", "0.86"};
        QTest::newRow("MPEV 0.16: no 合格, ΔC on the MPEV")
            << ZoneMarks{true, true, 0.16, 0.36, 0.16, Undecided} << QStringList{"0.16", "0.52"};
        QTest::newRow("on MPEV − U, judged 合格")
            << ZoneMarks{true, true, 0.5, 0.36, 0.14, Conforms}
            << QStringList{"0.14", "0.5", "0.86"};
        QTest::newRow("on MPEV + U, judged 不合格")
            << ZoneMarks{true, true, 0.5, 0.36, 0.86, DoesNotConform}
            << QStringList{"0.14", "0.5", "0.86"};
        // With the second flag false, only the MPEV edge is expected.
        QTest::newRow("on the MPEV alone, judged 合格")
            << ZoneMarks{true, false, 1.0, 0.3, 1.0, Conforms} << QStringList{"1"};
        QTest::newRow("far beyond, 不合格")
            << ZoneMarks{true, true, 0.5, 0.36, 40.0, DoesNotConform}
            << QStringList{"0.14", "0.5", "0.86"};
    }
    void everythingNamedAndApart() {
        QFETCH(ZoneMarks, marks);
        QFETCH(QStringList, edges);
        const ZoneDrawing drawing = layOutZones(marks, kSize, QFontMetricsF(songFont(12)));
        const QRectF whole(QPointF(0, 0), kSize);

        QCOMPARE(drawing.names.size(), drawing.bands.size());
        std::vector<QRectF> labels;
        for (std::size_t i = 0; i < drawing.bands.size(); ++i) {
            const ZoneLabel& name = drawing.names[i];
            const QRectF& band = drawing.bands[i].area;
            QCOMPARE(name.text, zoneName(drawing.bands[i].zone));
            // Inside its band, or led to it.
            if (name.box.left() < band.left() - 1 || name.box.right() > band.right() + 1) {
                QVERIFY2(!name.leader.isNull(), qPrintable(name.text));
                QVERIFY(band.contains(name.leader.p2()));
            }
            labels.push_back(name.box);
        }
        QStringList written;
        for (const EdgeLabels& edge : drawing.edges) {
            written << edge.value.text;
            // The comparison is exact, so the leader must start at precisely the edge's x
            // coordinate.
            QVERIFY(edge.value.leader.p1().x() == edge.at);  // the tick stands on the edge
            labels.push_back(edge.value.box);
            labels.push_back(edge.symbol.box);
        }
        QCOMPARE(written, edges);
        labels.push_back(drawing.error.box);
        // Every pair of labels is checked once, and each label must also lie within the drawing.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            QVERIFY2(whole.contains(labels[i]), qPrintable(QDebug::toString(labels[i])));
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                QVERIFY2(apart(labels[i], labels[j]),
                         qPrintable(QDebug::toString(labels[i]) + QDebug::toString(labels[j])));
            }
        }

        // The mark stands inside the band of its verdict, even on an edge.
        const auto band = std::ranges::find(drawing.bands, marks.errorZone, &ZoneBand::zone);
        QVERIFY(band != drawing.bands.end());
        // The inequalities are strict, so a ΔC that equals an edge value, such as 0.14 or 0.86
        // here, must still be marked inside its verdict's band and not on the boundary.
        QVERIFY2(drawing.errorAt > band->area.left() && drawing.errorAt < band->area.right(),
                 qPrintable(QString::number(drawing.errorAt) + QDebug::toString(band->area)));
        QVERIFY(drawing.error.text.endsWith(zoneName(marks.errorZone)));
        for (const QString& edge : edges)
            QVERIFY2(drawing.sentence.contains(edge), qPrintable(edge));
        // The sentence must name every edge and end with "在", the zone name and "区" for the
        // verdict's zone.
        QVERIFY(drawing.sentence.endsWith(QStringLiteral("在%1区").arg(zoneName(marks.errorZone))));
    }
};

QTEST_MAIN(ZoneLayoutTest)
#include "zone_layout_test.moc"
