// Page 4 end to end: the five calculators, each with its own input boxes,
// result box and 计算 button.
#include "pages/common_functions_page.h"

#include <QLineEdit>
#include <QTest>
#include <array>
#include <span>
#include <string_view>

#include "calculation_test.h"
#include "page_driver.h"

namespace tessaril {

namespace {

using namespace common_functions_page;

// One calculator's controls: the button that runs it, its input boxes in the order that
// compute_data lists their texts, and the single box where its result appears.
struct Calculator {
    RowBase button;
    BoxList inputs;
    RowBase result;
};

// These values index kCalculators, so their order must match the order of its rows. The data rows
// store them as int.
enum CalculatorId { Power, SquareRoot, NaturalLog, NaturalAntilog, LogBase };

const std::array<Calculator, 5> kCalculators{{
    {power::kComputeButton, boxList(power::kBaseBox, power::kExponentBox), power::kResultBox},
    {square_root::kComputeButton, boxList(square_root::kInputBox), square_root::kResultBox},
    {natural_log::kComputeButton, boxList(natural_log::kInputBox), natural_log::kResultBox},
    {natural_antilog::kComputeButton, boxList(natural_antilog::kInputBox),
     natural_antilog::kResultBox},
    {log_base::kComputeButton, boxList(log_base::kBaseBox, log_base::kValueBox),
     log_base::kResultBox},
}};

// Every input box on the page, in the same order as the seven texts that
// calculatorsStayInTheirOwnBoxes types into them.
const BoxList kAllInputs =
    boxList(power::kBaseBox, power::kExponentBox, square_root::kInputBox, natural_log::kInputBox,
            natural_antilog::kInputBox, log_base::kBaseBox, log_base::kValueBox);
const BoxList kAllResults =
    boxList(power::kResultBox, square_root::kResultBox, natural_log::kResultBox,
            natural_antilog::kResultBox, log_base::kResultBox);

}  // namespace

class CommonFunctionsPageTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    std::unique_ptr<PageDriver> driver_;

private slots:
    // One window and one open page serve every data row. checkComputation retypes the inputs and
    // empties the results each time, so nothing carries from one row to the next.
    void initTestCase() {
        driver_ = std::make_unique<PageDriver>();
        driver_->openPage(4);
    }
    void cleanupTestCase() { driver_.reset(); }

    void compute_data() {
        QTest::addColumn<int>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        // Up to 13 significant digits, trailing zeros dropped.
        QTest::newRow("2^10") << int(Power) << QStringList{"2", "10"} << "1024";
        // 2^0.5 = 1.41421356237309..., which is cut to 13 significant digits as 1.414213562373.
        QTest::newRow("2^0.5") << int(Power) << QStringList{"2", "0.5"} << "1.414213562373";
        QTest::newRow("10^-3") << int(Power) << QStringList{"10", "-3"} << "0.001";
        QTest::newRow("-2^3") << int(Power) << QStringList{"-2", "3"} << "-8";
        // pow of a negative base to a non-integer exponent has no real value, so the expected text
        // is the same undefined text as for sqrt -1.
        QTest::newRow("-8^0.5") << int(Power) << QStringList{"-8", "0.5"} << "-1.#IND";
        // An empty list leaves both boxes blank. The expected 1 matches pow(0, 0) = 1 when blanks
        // read as zero.
        QTest::newRow("power, both blank") << int(Power) << QStringList{} << "1";
        QTest::newRow("sqrt 16") << int(SquareRoot) << QStringList{"16"} << "4";
        QTest::newRow("sqrt 2") << int(SquareRoot) << QStringList{"2"} << "1.414213562373";
        QTest::newRow("sqrt -1") << int(SquareRoot) << QStringList{"-1"} << "-1.#IND";
        QTest::newRow("ln 10") << int(NaturalLog) << QStringList{"10"} << "2.302585092994";
        // This is consistent with a blank reading as zero: ln 0 goes to minus infinity.
        QTest::newRow("ln blank") << int(NaturalLog) << QStringList{} << "-1.#INF";
        QTest::newRow("ln -1") << int(NaturalLog) << QStringList{"-1"} << "-1.#IND";
        QTest::newRow("e^1") << int(NaturalAntilog) << QStringList{"1"} << "2.718281828459";
        // e^709 still fits in a double, whose largest value is about 1.8e308. e^710 overflows, so
        // the next row expects infinity.
        QTest::newRow("e^709") << int(NaturalAntilog) << QStringList{"709"}
                               << "8.218407461555e+307";
        QTest::newRow("e^710") << int(NaturalAntilog) << QStringList{"710"} << "1.#INF";
        QTest::newRow("e^blank") << int(NaturalAntilog) << QStringList{} << "1";
        QTest::newRow("log_10 1000") << int(LogBase) << QStringList{"10", "1000"} << "3";
        QTest::newRow("log_2 8") << int(LogBase) << QStringList{"2", "8"} << "3";
        // ln 10 / ln 1 = 2.302... / 0, which is infinite. With the value also 1, the next row is 0
        // / 0, which is undefined.
        QTest::newRow("log_1 10") << int(LogBase) << QStringList{"1", "10"} << "1.#INF";
        QTest::newRow("log_1 1") << int(LogBase) << QStringList{"1", "1"} << "-1.#IND";
        // A blank base read as zero gives ln 100 / ln 0 = 4.6 / -infinity, which is shown as 0.
        QTest::newRow("log_blank 100") << int(LogBase) << QStringList{"", "100"} << "0";
    }
    void compute() {
        QFETCH(int, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        // The int column indexes kCalculators directly, so each row's value must be a
        // CalculatorId.
        const Calculator& c = kCalculators[calculator];
        driver_->checkComputation(c.inputs, inputs, c.button, boxList(c.result),
                                  QStringList{result});
    }

    // With every box of the page filled, a calculator shows its own result from
    // its own inputs and leaves every other box as it was.
    void calculatorsStayInTheirOwnBoxes_data() {
        QTest::addColumn<int>("calculator");
        QTest::addColumn<QString>("result");
        QTest::newRow("power") << int(Power) << "1024";
        QTest::newRow("square root") << int(SquareRoot) << "4";
        QTest::newRow("natural logarithm") << int(NaturalLog) << "0";
        QTest::newRow("natural antilogarithm") << int(NaturalAntilog) << "2.718281828459";
        QTest::newRow("logarithm to a base") << int(LogBase) << "3";
    }
    void calculatorsStayInTheirOwnBoxes() {
        QFETCH(int, calculator);
        QFETCH(QString, result);
        const Calculator& c = kCalculators[calculator];
        // X, y, sqrt X, ln x, e^Z, base a, b
        const QStringList inputs{"2", "10", "16", "1", "1", "2", "8"};
        // All seven boxes are filled at once, so each calculator has inputs: 2^10 = 1024, sqrt 16
        // = 4, ln 1 = 0, e^1, and log_2 8 = 3. These match the data rows.
        driver_->type(kAllInputs, inputs);
        // Every result box starts empty, so any text found after the press can only have come from
        // the pressed calculator.
        driver_->clear(kAllResults);

        driver_->press(c.button);

        // The inputs of all calculators, not only the pressed one, must still read as typed.
        QCOMPARE(driver_->texts(kAllInputs), inputs);
        for (const RowBase& box : kAllResults) {
            // Boxes are matched by control name. Only the pressed calculator's result box may hold
            // text; every other result box must stay empty.
            const QString expected =
                std::string_view(box.name) == c.result.name ? result : QString();
            QCOMPARE(driver_->box(box).text(), expected);
        }
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::CommonFunctionsPageTest)
#include "common_functions_page_test.moc"
