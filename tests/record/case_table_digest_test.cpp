// The reference case table's bytes are written field by field in a fixed
// form, the same on every platform: a fixture gives the same bytes and digest
// under Wine and qemu as natively, and tables that differ give other digests.
#include "record/case_table_digest.h"

#include <QTest>
#include <vector>

namespace tessaril {
using Table = std::vector<ReferenceCase>;
}  // namespace tessaril

Q_DECLARE_METATYPE(tessaril::Table)

namespace tessaril {

namespace {

using enum Calculation;

// A blank box between two texts, blanks after the last, and a case with none.
const Table kFixture = {
    {"R3", Repeatability, {"20.5", "", "20.7", "", "", ""}, {"20.60", "0.49"}, "手算 §2"},
    {"F13", NaturalLog, {}, {"-1.#INF"}, "ln 0 = −∞"},
};

}  // namespace

class CaseTableDigestTest : public QObject {
    Q_OBJECT

private slots:
    void aTableIsItsCasesAsNetstrings() {
        QCOMPARE(caseTableBytes(kFixture),
                 QByteArray("78:2:R3,15:测量重复性,17:4:20.5,0:,4:20.7,,15:5:20.60,4:0.49,,"
                            "10:手算 §2,,"
                            "81:3:F13,37:常用函数计算 · 求自然对数,0:,10:7:-1.#INF,,"
                            "13:ln 0 = −∞,,"));
        QCOMPARE(
            caseTableSha256(kFixture),
            QStringLiteral("38bd941a03d4cf4001dcaa7d148cc077853323a8e938ab915ca6d86202530d99"));
    }

    // Each pair would give the same bytes if texts were merely run together
    // or blanks dropped.
    void tablesThatDifferHaveOtherDigests_data() {
        QTest::addColumn<Table>("one");
        QTest::addColumn<Table>("other");
        QTest::newRow("a character moved between inputs")
            << Table{{"P", Power, {"1", "23"}, {"1"}, "s"}}
            << Table{{"P", Power, {"12", "3"}, {"1"}, "s"}};
        QTest::newRow("a blank box between texts")
            << Table{{"P", Power, {"", "2"}, {"1"}, "s"}} << Table{{"P", Power, {"2"}, {"1"}, "s"}};
        QTest::newRow("a text moved from the inputs to the expected")
            << Table{{"P", Power, {"2", "1"}, {}, "s"}} << Table{{"P", Power, {"2"}, {"1"}, "s"}};
        QTest::newRow("the id's end moved into the source")
            << Table{{"P1", Power, {"2"}, {"1"}, "s"}} << Table{{"P", Power, {"2"}, {"1"}, "1s"}};
        QTest::newRow("another calculation")
            << Table{{"P", Power, {"2"}, {"1"}, "s"}} << Table{{"P", LogBase, {"2"}, {"1"}, "s"}};
        QTest::newRow("the cases in another order")
            << Table{kFixture[0], kFixture[1]} << Table{kFixture[1], kFixture[0]};
    }
    void tablesThatDifferHaveOtherDigests() {
        QFETCH(Table, one);
        QFETCH(Table, other);
        QVERIFY(caseTableSha256(one) != caseTableSha256(other));
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::CaseTableDigestTest)
#include "case_table_digest_test.moc"
