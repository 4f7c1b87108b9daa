// Page 0 end to end: readings typed into C1 to C6, mean and S_r shown after 计算.
#include "pages/repeatability_page.h"

#include <QTest>
#include <array>

#include "calculation_test.h"
#include "page_driver.h"

namespace tessaril {

class RepeatabilityPageTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    const BoxList readings_ = boxList(repeatability_page::kReadingBoxes);
    const BoxList results_ =
        boxList(repeatability_page::kMeanBox, repeatability_page::kDeviationBox);
    std::unique_ptr<PageDriver> driver_;

private slots:
    void initTestCase() {
        driver_ = std::make_unique<PageDriver>();
        driver_->openPage(0);
    }
    void cleanupTestCase() { driver_.reset(); }

    void compute_data() {
        QTest::addColumn<QStringList>("readings");
        // Worked example for the first row: the mean is 10.00, the squared deviations sum to 0.10,
        // and 0.10 / 5 = 0.02. Its root is 0.1414, and 0.1414 / 10.00 × 100 = 1.41.
        QTest::addColumn<QStringList>("results");
        // Sample standard deviation (divisor N - 1) relative to the mean, in percent.
        QTest::newRow("six readings around 10")
            << QStringList{"10.0", "10.1", "9.9", "10.0", "10.2", "9.8"}
            << QStringList{"10.00", "1.41"};
        QTest::newRow("six readings around 100")
            << QStringList{"100.2", "100.5", "99.8", "100.1", "100.0", "99.9"}
            << QStringList{"100.08", "0.25"};
        // Boxes past the three texts stay blank and aren't counted: the mean is 50.03, S = 0.2517,
        // and 0.2517 / 50.03 × 100 = 0.50.
        QTest::newRow("three readings, the rest blank")
            << QStringList{"49.8", "50.0", "50.3"} << QStringList{"50.03", "0.50"};
        QTest::newRow("three equal readings")
            << QStringList{"5", "5", "5"} << QStringList{"5.00", "0.00"};
        // This expects the same results as the previous row, so blanks are skipped wherever they
        // sit.
        QTest::newRow("gaps between the readings")
            << QStringList{"", "49.8", "", "50.0", "", "50.3"} << QStringList{"50.03", "0.50"};
        // For 0, 2, 4 the mean is 2, and S = sqrt(8 / 2) = 2, so S_r = 2 / 2 × 100 = 100.00.
        QTest::newRow("a zero reading is counted")
            << QStringList{"0", "2", "4"} << QStringList{"2.00", "100.00"};
        // With N = 1 the divisor N - 1 is zero, giving 0 / 0, so S_r shows the undefined text.
        QTest::newRow("one reading") << QStringList{"7"} << QStringList{"7.00", "-1.#IND"};
        QTest::newRow("all blank") << QStringList{} << QStringList{"-1.#IND", "-1.#IND"};
        // S is about 7.07, but the mean is 0, so the percentage divides by zero and is infinite.
        QTest::newRow("mean of zero") << QStringList{"-5", "5"} << QStringList{"0.00", "1.#INF"};
        // S = 0.10 over a mean of -10.00 gives -1.00, so the sign of the mean carries into S_r.
        QTest::newRow("negative readings")
            << QStringList{"-10.0", "-10.1", "-9.9"} << QStringList{"-10.00", "-1.00"};
    }
    void compute() {
        QFETCH(QStringList, readings);
        QFETCH(QStringList, results);
        driver_->checkComputation(readings_, readings, repeatability_page::kComputeButton, results_,
                                  results);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::RepeatabilityPageTest)
#include "repeatability_page_test.moc"
