// Page 2 end to end: Z0, Zi, S0, Si and range typed in, zero drift and span
// drift (% of range) shown after 计算.
#include "pages/zero_span_drift_page.h"

#include <QTest>
#include <array>

#include "calculation_test.h"
#include "page_driver.h"

namespace tessaril {

// Each compute row gives the five input texts in the order of inputs_ and the two expected result
// texts in the order of results_, and the driver checks them on page 2.
class ZeroSpanDriftPageTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    // Z0, Zi, S0, Si, range R.
    const BoxList inputs_ =
        boxList(zero_span_drift_page::kZeroStartBox, zero_span_drift_page::kZeroEndBox,
                zero_span_drift_page::kSpanStartBox, zero_span_drift_page::kSpanEndBox,
                zero_span_drift_page::kRangeBox);
    const BoxList results_ =
        boxList(zero_span_drift_page::kZeroDriftBox,
                zero_span_drift_page::kSpanDriftBox);  // zero drift, span drift
    std::unique_ptr<PageDriver> driver_;

private slots:
    void initTestCase() {
        driver_ = std::make_unique<PageDriver>();
        // Page 2 is opened once, not per row, so every data row of compute runs on the same page.
        driver_->openPage(2);
    }
    void cleanupTestCase() { driver_.reset(); }

    // The expected texts fit zero drift = (Zi − Z0) / R × 100 and span drift = ((Si − Zi) − (S0 −
    // Z0)) / R × 100, to two decimals: in the first row 0.2 / 100 × 100 gives 0.20, and (80.2 −
    // 79.9) / 100 × 100 gives 0.30.
    void compute_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        // The span drift compares the spans measured from their own zero readings.
        QTest::newRow("both drift upward")
            << QStringList{"0.1", "0.3", "80.0", "80.5", "100"} << QStringList{"0.20", "0.30"};
        QTest::newRow("zero starts at 0")
            << QStringList{"0", "0.5", "50", "50.8", "100"} << QStringList{"0.50", "0.30"};
        QTest::newRow("both drift downward")
            << QStringList{"1.2", "1.0", "60", "59.5", "200"} << QStringList{"-0.10", "-0.15"};
        QTest::newRow("span follows the zero exactly")
            << QStringList{"2", "3", "52", "53", "50"} << QStringList{"2.00", "0.00"};
        // The blank zero boxes count as 0 here: (41 − 0) − (40 − 0) = 1 over a range of 10 gives
        // 10.00.
        QTest::newRow("blank zero readings")
            << QStringList{"", "", "40", "41", "10"} << QStringList{"0.00", "10.00"};
        // An empty input list, with both results expected as the undefined text -1.#IND.
        QTest::newRow("all blank") << QStringList{} << QStringList{"-1.#IND", "-1.#IND"};
        // A blank range makes the divisor zero: zero drift 1 / 0 is expected as 1.#INF, and span
        // drift (51 − 1) − (50 − 0) = 0 over 0 as -1.#IND.
        QTest::newRow("blank range")
            << QStringList{"0", "1", "50", "51", ""} << QStringList{"1.#INF", "-1.#IND"};
        // Both numerators are negative here, −1 and (48 − 0) − (50 − 1) = −1, so with a zero
        // divisor both results expect -1.#INF.
        QTest::newRow("blank range, falling zero")
            << QStringList{"1", "0", "50", "48", ""} << QStringList{"-1.#INF", "-1.#INF"};
    }
    void compute() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        // The two box lists are paired with the row's texts by position, so reordering inputs_ or
        // results_ means reordering every data row.
        driver_->checkComputation(inputs_, inputs, zero_span_drift_page::kComputeButton, results_,
                                  results);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::ZeroSpanDriftPageTest)
#include "zero_span_drift_page_test.moc"
