// Page 6 end to end: a budget typed into the table and evaluated, a bad
// cell that changes nothing and names its row, a block pasted from a
// spreadsheet (all or nothing, one Ctrl+Z), the whole budget copied, rows
// that appear as the table fills, and Type A taken from the readings.
#include "pages/budget_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

#include "app/main_window.h"
#include "calculation_test.h"
#include "page_driver.h"
#include "pages/repeatability_page.h"

namespace tessaril {

namespace page = budget_page;

namespace {

const InputBoxRow& cell(std::size_t row, budget::Column column) {
    return page::kInputs[budget::cellInput(row, column)];
}
const ResultBoxRow& computed(std::size_t row, budget::Computed column) {
    return page::kResults[budget::computedResult(row, column)];
}

// The input cells of rows first to first + count - 1, row by row.
BoxList rowsOfCells(std::size_t first, std::size_t count) {
    BoxList boxes;
    for (std::size_t row = first; row < first + count; ++row) {
        for (std::size_t column = 0; column < budget::kColumns; ++column) {
            boxes.push_back(cell(row, static_cast<budget::Column>(column)));
        }
    }
    return boxes;
}

const BoxList kFigures = boxList(page::kFigureBoxes);

}  // namespace

class BudgetPageTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    static constexpr int kRepeatabilityPage = 0;
    static constexpr int kBudgetPage = 6;

    std::unique_ptr<PageDriver> driver_;

    QString said() const {
        return driver_->window()
            .findChild<QLabel*>(QString::fromUtf8(page::kRulesText.name))
            ->text();
    }

    void paste(const RowBase& into, const QString& text) { driver_->paste(into, text); }

    // The text of the warning shown, which is closed; empty when none shows.
    QString takeWarning() {
        QString text;
        for (QMessageBox* message : driver_->window().findChildren<QMessageBox*>()) {
            if (!message->isVisible()) continue;
            text = message->text();
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return text;
    }

    // Key by key, each key with its character, as an input method delivers
    // Chinese (QTest's own typing knows only ASCII).
    void type(const BoxList& boxes, const QStringList& texts) const {
        driver_->clear(boxes);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QLineEdit& box = driver_->box(boxes[std::size_t(i)]);
            for (const QChar character : texts[i]) {
                QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
            }
        }
    }

    // The worked budget of the page's documentation.
    void typeWorkedBudget() {
        driver_->clear(rowsOfCells(0, budget::kRows));
        type(rowsOfCells(0, 3), {"重复性", "A", "0.12", "10", "", "",  //
                                 "标准器", "B", "0.10", "2", "", "",   //
                                 "分辨力", "B", "0.05", "均匀", "", ""});
        driver_->type(boxList(page::kResultInput), {"10.03"});
    }

private slots:
    void initTestCase() {
        driver_ = std::make_unique<PageDriver>();
        driver_->openPage(kBudgetPage);
    }
    void cleanupTestCase() { driver_.reset(); }

    void evaluatesTheWorkedBudget() {
        typeWorkedBudget();
        driver_->press(page::kEvaluateButton);
        driver_->checkTexts(
            kFigures, {"0.0691", "98", "0.14", "1.98", "0.14", "标准器", "y = 10.03 ± 0.14 (k=2)"});
        driver_->checkTexts(
            boxList(computed(0, budget::Uncertainty), computed(0, budget::RowDegrees),
                    computed(2, budget::Contribution), computed(2, budget::RowDegrees)),
            {"0.0379", "9", "0.0289", "∞"});
        QVERIFY2(said().contains("A 类 u = s/√n"), qPrintable(said()));
        QVERIFY2(said().contains("均匀 √3"), qPrintable(said()));
        QVERIFY2(said().contains("不计相关"), qPrintable(said()));
    }

    // Pasted, since the box lets through only what it can show.
    void aBadCellChangesNothingAndNamesItsRow() {
        typeWorkedBudget();
        driver_->press(page::kEvaluateButton);
        driver_->clear(boxList(cell(2, budget::Divisor)));
        paste(cell(2, budget::Divisor), QStringLiteral("2,0"));
        QCOMPARE(driver_->box(cell(2, budget::Divisor)).text(), QStringLiteral("2,0"));
        driver_->press(page::kEvaluateButton);
        QCOMPARE(said(), QStringLiteral("第 3 行：除数“2,0”不是数"));
        driver_->checkTexts(
            kFigures, {"0.0691", "98", "0.14", "1.98", "0.14", "标准器", "y = 10.03 ± 0.14 (k=2)"});
        QCOMPARE(driver_->box(cell(2, budget::Divisor)).text(), QStringLiteral("2,0"));
        QCOMPARE(driver_->box(cell(2, budget::Name)).text(), QStringLiteral("分辨力"));
    }

    // Two rows of a spreadsheet, pasted into a cell of row 2: rows 2 and 3
    // from their first column, a short row emptying the rest of its cells.
    void aPastedBlockFillsWholeRowsAndOneUndoTakesItBack() {
        typeWorkedBudget();
        const QStringList before = driver_->texts(rowsOfCells(0, 4));
        paste(cell(1, budget::Value),
              QStringLiteral("标准器\tB\t0.08\t2\t\t\r\n温度\tb\t0.06\t2\r\n"));
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(rowsOfCells(0, 3), {"重复性", "A", "0.12", "10", "", "",  //
                                                "标准器", "B", "0.08", "2", "", "",   //
                                                "温度", "b", "0.06", "2", "", ""});
        driver_->press(page::kEvaluateButton);
        // u_c² = 0.0379473² + 0.04² + 0.03² = 0.00394; ν_eff = 0.00394² /
        // (0.00144²/9) = 67.4.
        driver_->checkTexts(boxList(page::kFigureBoxes[0], page::kFigureBoxes[1]),
                            {"0.0628", "67"});

        QLineEdit& some = driver_->box(cell(2, budget::Name));
        some.setFocus();
        QTest::keyClick(&some, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver_->texts(rowsOfCells(0, 4)), before);
    }

    // Ctrl+V with the focus in no box of the page: from the first row.
    void aBlockPastedWithNoBoxFocusedFillsFromTheFirstRow() {
        driver_->clear(rowsOfCells(0, budget::kRows));
        QApplication::clipboard()->setText(QStringLiteral("标准器\tB\t0.08\t2\r\n"));
        QAbstractButton& button = driver_->button(page::kEvaluateButton);
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(rowsOfCells(0, 1), {"标准器", "B", "0.08", "2", "", ""});
    }

    void aBlockTooLongOrWithABadCellIsRefusedWhole() {
        typeWorkedBudget();
        const QStringList before = driver_->texts(rowsOfCells(0, budget::kRows));
        QString sevenRows;
        for (int row = 0; row < 7; ++row) sevenRows += QStringLiteral("x\tB\t0.1\t2\r\n");
        paste(cell(14, budget::Name), sevenRows);
        QCOMPARE(takeWarning(),
                 QStringLiteral("粘贴了 7 行，但从第 15 行起分量表只有 6 行，未粘贴。"));
        paste(cell(0, budget::Name), QStringLiteral("x\tB\t0.1\t2\r\ny\tB\t0.1 mm\t2\r\n"));
        QCOMPARE(takeWarning(), QStringLiteral("粘贴的第 2 行“0.1 mm”不能填入“值”列，未粘贴。"));
        QCOMPARE(driver_->texts(rowsOfCells(0, budget::kRows)), before);
    }

    // Ctrl+Shift+C: the headings, each component with its computed cells,
    // then the figures, as rows of cells.
    void copiesTheWholeBudget() {
        typeWorkedBudget();
        driver_->press(page::kEvaluateButton);
        QTest::keyClick(&driver_->box(cell(0, budget::Name)), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData& copied = *QApplication::clipboard()->mimeData();
        const QStringList lines = copied.text().split(u'\n', Qt::SkipEmptyParts);
        const QStringList expected{
            "分量\t类型\t值\t除数或次数\t灵敏系数\t自由度\tu(xi)\t|ci|u(xi)\tνi",
            "重复性\tA\t0.12\t10\t\t\t0.0379\t0.0379\t9",
            "标准器\tB\t0.10\t2\t\t\t0.0500\t0.0500\t∞",
            "分辨力\tB\t0.05\t均匀\t\t\t0.0289\t0.0289\t∞",
            "合成标准不确定度 uc\t0.0691",
            "有效自由度 ν eff\t98",
            "扩展不确定度 U k=2\t0.14",
            "包含因子 k95\t1.98",
            "扩展不确定度 U95\t0.14",
            "最大分量\t标准器",
            "结果表述\ty = 10.03 ± 0.14 (k=2)",
        };
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i) QCOMPARE(lines[i].trimmed(), expected[i]);
        QCOMPARE(copied.html().count(QStringLiteral("<tr>")), expected.size());
        QVERIFY(copied.html().contains(QStringLiteral("sdval=\"0.0691\"")));
    }

    // Ten rows at first; filling the tenth brings the eleventh.
    void rowsAppearAsTheTableFills() {
        driver_->clear(rowsOfCells(0, budget::kRows));
        QVERIFY(driver_->box(cell(9, budget::Name)).isVisible());
        QVERIFY(!driver_->box(cell(10, budget::Name)).isVisible());
        type(boxList(cell(9, budget::Name)), {"漂移"});
        QVERIFY(driver_->box(cell(10, budget::Name)).isVisible());
        QVERIFY(!driver_->box(cell(11, budget::Name)).isVisible());
        driver_->clear(boxList(cell(9, budget::Name)));
        QVERIFY(!driver_->box(cell(10, budget::Name)).isVisible());
    }

    // A column of readings pasted into a 值 cell: that row becomes Type A
    // with s = √(0.001/5) of the six readings (a blank cell is no reading)
    // and n = 6; one Ctrl+Z takes it back; a column with a word is refused.
    void aPastedColumnOfReadingsMakesATypeARow() {
        driver_->clear(rowsOfCells(0, budget::kRows));
        type(rowsOfCells(1, 1), {"天平"});
        paste(cell(1, budget::Value),
              QStringLiteral("10.02\r\n10.01\r\n9.99\r\n\r\n10.00\r\n10.03\r\n10.01\r\n"));
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(rowsOfCells(1, 1), {"天平", "A", "0.01414213562373", "6", "", ""});
        QLineEdit& value = driver_->box(cell(1, budget::Value));
        QTest::keyClick(&value, Qt::Key_Z, Qt::ControlModifier);
        driver_->checkTexts(rowsOfCells(1, 1), {"天平", "", "", "", "", ""});

        paste(cell(1, budget::Value), QStringLiteral("10.02\n10.01\nN/A\n"));
        QCOMPARE(takeWarning(), QStringLiteral("第 3 个读数“N/A”不是数，未粘贴。"));
        driver_->checkTexts(rowsOfCells(1, 1), {"天平", "", "", "", "", ""});
    }

    // The repeatability page's six readings: s = √(0.001/5) with n − 1.
    void takesTypeAFromTheRepeatabilityReadings() {
        driver_->clear(rowsOfCells(0, budget::kRows));
        type(rowsOfCells(0, 1), {"标准器", "B", "0.10", "2"});
        driver_->openPage(kRepeatabilityPage);
        driver_->type(boxList(repeatability_page::kReadingBoxes),
                      {"10.02", "10.01", "9.99", "10.00", "10.03", "10.01"});
        driver_->openPage(kBudgetPage);
        driver_->press(page::kTypeAButton);
        driver_->checkTexts(rowsOfCells(1, 1), {"重复性", "A", "0.01414213562373", "6", "", ""});
        QVERIFY2(said().startsWith("第 2 行"), qPrintable(said()));
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::BudgetPageTest)
#include "budget_page_test.moc"
