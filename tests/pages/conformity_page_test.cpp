// Page 5 end to end: the judgement computes the other pages from their boxes
// as they stand, not from what their result boxes last showed, and shows the
// budget, the rule, the zones and the verdicts; a typeset minus sign pasted
// from a regulation counts as a minus.
#include "pages/conformity_page.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/main_window.h"
#include "calculation_test.h"
#include "controls/zone_chart.h"
#include "page_driver.h"
#include "pages/indication_error_page.h"
#include "pages/repeatability_page.h"

namespace tessaril {

namespace judge = conformity_page;
namespace indication = indication_error_page;

class ConformityPageTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    static constexpr int kIndicationPage = 1;
    static constexpr int kRepeatabilityPage = 0;
    static constexpr int kConformityPage = 5;

    const BoxList indicationInputs_ =
        boxList(indication::kReadingBoxes, indication::kStandardValueBox, indication::kRangeBox);
    // MPEV, U_s, k, δ
    const BoxList ownInputs_ = boxList(judge::kInputBoxes[0], judge::kInputBoxes[1],
                                       judge::kInputBoxes[2], judge::kInputBoxes[3]);
    // ΔC, u_A, u_B(standard), u_B(resolution), u_c, U95, verdict
    const BoxList budget_ =
        boxList(judge::kResultBoxes[0], judge::kResultBoxes[1], judge::kResultBoxes[2],
                judge::kResultBoxes[3], judge::kResultBoxes[4], judge::kResultBoxes[5],
                judge::kResultBoxes[6]);
    std::unique_ptr<PageDriver> driver_;

    QString ruleText() const {
        return driver_->window()
            .findChild<QLabel*>(QString::fromUtf8(judge::kRuleText.name))
            ->text();
    }
    const ZoneChart& chart() const {
        return *driver_->window().findChild<ZoneChart*>(QString::fromUtf8(judge::kZoneChart.name));
    }

private slots:
    void initTestCase() { driver_ = std::make_unique<PageDriver>(); }
    void cleanupTestCase() { driver_.reset(); }

    // The worked example: readings typed on the indication error page, whose
    // 计算 last ran on other readings; the judgement uses what the boxes hold.
    void judgesThePagesAsTheyStandNow() {
        driver_->openPage(kIndicationPage);
        driver_->type(indicationInputs_, {"10.2", "10.3", "10.1", "10.0", "50"});
        driver_->press(indication::kComputeButton);
        driver_->checkTexts(boxList(indication::kErrorBox), {"0.40"});
        driver_->type(indicationInputs_, {"50.2", "50.4", "50.1", "50.0", "150"});

        driver_->openPage(kConformityPage);
        driver_->type(ownInputs_, {"1.0", "0.5", "", "0.1"});
        driver_->press(judge::kJudgeButton);
        driver_->checkTexts(budget_,
                            {"0.16", "0.0588", "0.167", "0.0192", "0.177", "0.36", "合格"});
        QVERIFY2(ruleText().contains("分区判定"), qPrintable(ruleText()));
        QVERIFY2(ruleText().contains("分辨力分量未计入"), qPrintable(ruleText()));
        QVERIFY(chart().marks().shown);
        QVERIFY(chart().accessibleDescription().contains("△C = 0.16"));
        // Ctrl+Shift+C: the page's own inputs, then its results, as one row.
        QTest::keyClick(&driver_->box(judge::kInputBoxes[0]), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList row{"1.0",     "0.5",    "",        "0.1",    "",        "",     "",
                              "0.16",    "0.0588", "0.167",   "0.0192", "0.177",   "0.36", "合格",
                              "-1.#IND", "",       "-1.#IND", "",       "-1.#IND", ""};
        QCOMPARE(QApplication::clipboard()->text().trimmed(), row.join(u'\t').trimmed());
        // The indication error page itself is left as it was.
        driver_->checkTexts(boxList(indication::kErrorBox), {"0.40"});

        driver_->type(boxList(judge::kInputBoxes[0]), {"0.5"});
        driver_->press(judge::kJudgeButton);
        driver_->checkTexts(boxList(judge::kResultBoxes[6]), {"待定"});
        QVERIFY(chart().accessibleDescription().contains("待定：0.14 < |△C| < 0.86"));
    }

    // A blank MPEV judges nothing and draws no zones; the others are judged alone.
    void judgesOnlyWhatHasALimit() {
        driver_->openPage(kConformityPage);
        driver_->clear(ownInputs_);
        driver_->type(boxList(judge::kInputBoxes[4]), {"100"});
        driver_->press(judge::kJudgeButton);
        driver_->checkTexts(boxList(judge::kResultBoxes[6], judge::kResultBoxes[8],
                                    judge::kResultBoxes[10], judge::kResultBoxes[12]),
                            {"", "无法判定：读数不足", "", ""});
        QVERIFY(!chart().marks().shown);
        QVERIFY2(ruleText().contains("不判定"), qPrintable(ruleText()));
    }

    // Readings copied from a typeset table carry U+2212; pasted as a range they
    // fill the boxes and read as negative numbers.
    void aTypesetMinusPastedInARangeReadsAsMinus() {
        driver_->openPage(kRepeatabilityPage);
        const BoxList readings = boxList(repeatability_page::kReadingBoxes);
        driver_->clear(readings);
        QApplication::clipboard()->setText(
            QStringLiteral("−10.0\t−10.1\t−9.9\t−10.0\t−10.2\t−9.8\n"));
        QLineEdit& first = driver_->box(readings.front());
        first.setFocus();
        QTest::keyClick(&first, Qt::Key_V, Qt::ControlModifier);
        driver_->press(repeatability_page::kComputeButton);
        driver_->checkTexts(
            boxList(repeatability_page::kMeanBox, repeatability_page::kDeviationBox),
            {"-10.00", "-1.41"});
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::ConformityPageTest)
#include "conformity_page_test.moc"
