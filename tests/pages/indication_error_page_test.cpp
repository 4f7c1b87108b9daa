// Page 1 end to end: readings C1 to C3, standard value and range typed in,
// mean and indication error (% of range) shown after 计算.
#include "pages/indication_error_page.h"

#include <QTest>
#include <array>

#include "calculation_test.h"
#include "page_driver.h"

namespace tessaril {

class IndicationErrorPageTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    // C1, C2, C3, standard value, range R.
    const BoxList inputs_ =
        boxList(indication_error_page::kReadingBoxes, indication_error_page::kStandardValueBox,
                indication_error_page::kRangeBox);
    const BoxList results_ =
        boxList(indication_error_page::kMeanBox, indication_error_page::kErrorBox);
    std::unique_ptr<PageDriver> driver_;

private slots:
    void initTestCase() {
        driver_ = std::make_unique<PageDriver>();
        driver_->openPage(1);
    }
    void cleanupTestCase() { driver_.reset(); }

    void compute_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("three readings above the standard")
            << QStringList{"10.2", "10.3", "10.1", "10.0", "50"} << QStringList{"10.20", "0.40"};
        // Blank boxes are left out of the mean, so 10.2 alone gives 10.20 rather than 10.2 / 3.
        // The error is (10.20 - 10.0) / 50 × 100 = 0.40.
        QTest::newRow("one reading, two blank")
            << QStringList{"10.2", "", "", "10.0", "50"} << QStringList{"10.20", "0.40"};
        QTest::newRow("one reading in the last box")
            << QStringList{"", "", "10.2", "10.0", "50"} << QStringList{"10.20", "0.40"};
        // The mean is 9.80, and (9.80 - 10.0) / 20 × 100 = -1.00, so the sign of the error follows
        // which side of the standard the mean falls on.
        QTest::newRow("readings below the standard")
            << QStringList{"9.7", "9.8", "9.9", "10.0", "20"} << QStringList{"9.80", "-1.00"};
        // Unlike a blank, "0" is counted: (0 + 10 + 20) / 3 = 10.00, which equals the standard, so
        // the error is 0.00.
        QTest::newRow("a zero reading is counted")
            << QStringList{"0", "10", "20", "10", "50"} << QStringList{"10.00", "0.00"};
        // The mean is (-1 + 1 + 3) / 3 = 1.00, and (1.00 - 0) / 100 × 100 = 1.00.
        QTest::newRow("negative readings are counted")
            << QStringList{"-1", "1", "3", "0", "100"} << QStringList{"1.00", "1.00"};
        // A blank range divides 0.20 by zero, so the error shows as infinite while the mean is
        // unaffected.
        QTest::newRow("blank range")
            << QStringList{"10.2", "10.3", "10.1", "10.0", ""} << QStringList{"10.20", "1.#INF"};
        // Here the difference is also zero, so 0 / 0 gives the undefined text.
        QTest::newRow("mean equals standard, blank range")
            << QStringList{"10", "10", "10", "10", ""} << QStringList{"10.00", "-1.#IND"};
        // With no readings counted, the mean itself is undefined, and so is the error computed
        // from it.
        QTest::newRow("no readings")
            << QStringList{"", "", "", "10.0", "50"} << QStringList{"-1.#IND", "-1.#IND"};
    }
    void compute() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        driver_->checkComputation(inputs_, inputs, indication_error_page::kComputeButton, results_,
                                  results);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::IndicationErrorPageTest)
#include "indication_error_page_test.moc"
