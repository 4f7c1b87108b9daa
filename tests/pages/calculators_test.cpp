// Each calculation as the window offers it: every one has a calculator whose
// boxes and button sit on one page, named from that page's table, and whose
// button shows in its result boxes the core's texts for its input boxes.
#include "pages/calculators.h"

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "calculation_test.h"
#include "page_driver.h"
#include "pages/page_tables.h"

namespace tessaril {

namespace {

bool pageHolds(const PageTable& page, const RowBase& wanted) {
    return tessaril::pageHolds(page, wanted.name);
}

}  // namespace

class CalculatorsTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    std::unique_ptr<PageDriver> driver_;

private slots:
    void initTestCase() { driver_ = std::make_unique<PageDriver>(); }
    void cleanupTestCase() { driver_.reset(); }

    void everyCalculationHasItsCalculator_data() {
        QTest::addColumn<int>("calculation");
        QTest::addColumn<QString>("name");
        const char* const kNames[] = {
            "测量重复性",
            "示值误差",
            "零点/量程飘移",
            "平均值计算",
            "常用函数计算 · 求次方",
            "常用函数计算 · 求平方根",
            "常用函数计算 · 求自然对数",
            "常用函数计算 · 求反自然对数",
            "常用函数计算 · 求通用对数",
            "符合性判定",
            "不确定度评定",
        };
        static_assert(std::size(kNames) == kCalculationCount);
        for (const Calculation calculation : kCalculations) {
            const char* name = kNames[std::size_t(calculation)];
            QTest::newRow(name) << int(calculation) << QString::fromUtf8(name);
        }
    }
    void everyCalculationHasItsCalculator() {
        QFETCH(int, calculation);
        QFETCH(QString, name);
        const auto which = Calculation(calculation);
        const Calculator& calculator = calculatorFor(which);
        QCOMPARE(calculator.calculation, which);
        QCOMPARE(calculationName(which), name);

        const PageTable& page = *calculationPages()[calculatorPage(which)];
        QVERIFY(pageHolds(page, *calculator.button));
        // The judgement also reads the boxes of the pages whose results it judges.
        for (const InputBoxRow& box : calculator.inputs) {
            QVERIFY2(
                std::ranges::any_of(calculationPages(),
                                    [&box](const PageTable* any) { return pageHolds(*any, box); }),
                box.name);
        }
        for (const ResultBoxRow& box : calculator.results) QVERIFY2(pageHolds(page, box), box.name);
    }

    // A case names a box on another page after that page, so the judgement's
    // readings are told from each other.
    void boxesOfOtherPagesAreNamedAfterTheirPage() {
        using enum Calculation;
        QCOMPARE(inputBoxName(IndicationError, 0), QStringLiteral("C1"));
        QCOMPARE(inputBoxName(Conformity, 0), QStringLiteral("示值误差 · C1"));
        QCOMPARE(inputBoxName(Conformity, 5), QStringLiteral("测量重复性 · C1"));
        QCOMPARE(inputBoxName(Conformity, 16), QStringLiteral("最大允许误差 MPEV ±"));
    }

    // Distinct texts in the input boxes, so that boxes read in another order
    // or another calculator's button would show other texts.
    void theButtonShowsTheCoresTexts_data() { everyCalculationHasItsCalculator_data(); }
    void theButtonShowsTheCoresTexts() {
        QFETCH(int, calculation);
        const auto which = Calculation(calculation);
        const Calculator& calculator = calculatorFor(which);
        driver_->openPage(int(calculatorPage(which)));

        QStringList typed;
        std::vector<std::string> inputs;
        for (std::size_t box = 0; box < calculator.inputs.size(); ++box) {
            inputs.push_back(std::to_string(box + 2) + ".5");
            typed << QString::fromStdString(inputs.back());
        }
        QStringList expected;
        for (const std::string& text : resultTexts(which, inputs)) {
            expected << QString::fromStdString(text);
        }
        const BoxList results(calculator.results.begin(), calculator.results.end());
        driver_->checkComputation(BoxList(calculator.inputs.begin(), calculator.inputs.end()),
                                  typed, *calculator.button, results, expected);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::CalculatorsTest)
#include "calculators_test.moc"
