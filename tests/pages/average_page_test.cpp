// Page 3 end to end: up to ten readings typed in, their sum and the mean of the
// entered ones shown after 计算.
#include "pages/average_page.h"

#include <QLineEdit>
#include <QTest>
#include <array>

#include "calculation_test.h"
#include "page_driver.h"

namespace tessaril {

class AveragePageTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    // C1 to C6 sit in the right-hand group, C7 to C10 under the results.
    const BoxList readings_ = boxList(average_page::kReadingBoxes);
    const BoxList results_ = boxList(average_page::kSumBox, average_page::kMeanBox);
    std::unique_ptr<PageDriver> driver_;

private slots:
    void initTestCase() {
        driver_ = std::make_unique<PageDriver>();
        driver_->openPage(3);
    }
    void cleanupTestCase() { driver_.reset(); }

    void compute_data() {
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("C1 to C4") << QStringList{"1", "2", "3", "4"}
                                  << QStringList{"10.00", "2.50"};
        QTest::newRow("all ten") << QStringList(10, "2.5") << QStringList{"25.00", "2.50"};
        QTest::newRow("a negative reading is counted")
            << QStringList{"1.5", "2.5", "-1", "", "", "", "", "", "", "7"}
            << QStringList{"10.00", "2.50"};
        QTest::newRow("a zero reading is counted")
            << QStringList{"0", "4"} << QStringList{"4.00", "2.00"};
        QTest::newRow("C7 alone") << QStringList{"", "", "", "", "", "", "3"}
                                  << QStringList{"3.00", "3.00"};
        QTest::newRow("C10 alone") << QStringList{"", "", "", "", "", "", "", "", "", "8.125"}
                                   << QStringList{"8.13", "8.13"};
        QTest::newRow("one negative reading") << QStringList{"-4"} << QStringList{"-4.00", "-4.00"};
        QTest::newRow("readings summing to zero")
            << QStringList{"-2", "2"} << QStringList{"0.00", "0.00"};
        QTest::newRow("none") << QStringList{} << QStringList{"0.00", "-1.#IND"};
    }
    void compute() {
        QFETCH(QStringList, readings);
        QFETCH(QStringList, results);
        driver_->checkComputation(readings_, readings, average_page::kComputeButton, results_,
                                  results);
    }

    // "5", a soft hyphen, "5" and an emoji typed into C1, one key press each as
    // the window system sends them: the box shows 55 and holds nothing else.
    void invisibleTypedCharactersNeverReachTheSum() {
        driver_->clear(readings_);
        QLineEdit& c1 = driver_->box(average_page::kReadingBoxes[0]);
        for (const QString& key : {QStringLiteral("5"), QStringLiteral("\u00AD"),
                                   QStringLiteral("5"), QStringLiteral("\U0001F600")}) {
            QTest::sendKeyEvent(QTest::Click, &c1, Qt::Key_unknown, key, {});
        }
        QCOMPARE(c1.text(), "55");
        driver_->press(average_page::kComputeButton);
        driver_->checkTexts(results_, {"55.00", "55.00"});
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::AveragePageTest)
#include "average_page_test.moc"
