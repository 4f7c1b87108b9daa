// Renders the window as a user first sees it, at a fixed clock reading, so
// that the pictures can be made again and compared pixel for pixel:
// page0.png to page6.png (the whole window on each page), bottom_panel.png,
// window.png (page 0 with six readings worked out, cut to the controls, for
// the README), judgement.png (the judgement page with the README's worked
// example judged) with zones-1.0.png, zones-0.5.png and zones-0.16.png (its
// zone drawing at those MPEVs), and budget.png (the budget page with the
// worked budget of docs/uncertainty-budget.md evaluated).
//
//   tessaril_render_pages [DIR]       writes the pictures into DIR (default .)
//   tessaril_render_pages --compare DIR [SHOWN]
//       compares with the pictures in DIR and fails, naming each picture that
//       differs; with SHOWN, also writes each of those into SHOWN as the
//       stored and the new picture side by side, and where they differ
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>
#include <map>

#include "app/clock.h"
#include "app/clock_panel.h"
#include "app/desktop_integration.h"
#include "app/main_window.h"
#include "app/page_tabs.h"
#include "core/float_state.h"
#include "pages/bottom_panel.h"
#include "pages/calculators.h"
#include "pages/conformity_page.h"
#include "pages/page_tables.h"
#include "pages/repeatability_page.h"
#include "picture_difference.h"

namespace {

class FixedClock : public tessaril::Clock {
public:
    QDateTime localNow() const override { return QDateTime(QDate(2015, 1, 30), QTime(14, 5, 9)); }
};

std::map<QString, QImage> render() {
    tessaril::Clock::setInstance(std::make_unique<FixedClock>());
    QApplication::setCursorFlashTime(0);  // a steady caret, not one caught mid-blink
    tessaril::MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.findChild<tessaril::ClockPanel*>()->refreshClock();
    QApplication::processEvents();

    std::map<QString, QImage> pictures;
    for (int page = 0; page < int(tessaril::calculationPages().size()); ++page) {
        window.tabs().setCurrentPage(page);
        QApplication::processEvents();
        pictures[QStringLiteral("page%1.png").arg(page)] = window.grab().toImage();
    }
    auto* panel =
        window.findChild<QWidget*>(QString::fromUtf8(tessaril::bottom_panel::kPanel.name));
    pictures["bottom_panel.png"] = panel->grab().toImage();

    window.tabs().setCurrentPage(0);
    const QStringList readings{"10.0", "10.1", "9.9", "10.0", "10.2", "9.8"};
    for (qsizetype i = 0; i < readings.size(); ++i) {
        const char* name = tessaril::repeatability_page::kReadingBoxes[std::size_t(i)].name;
        window.findChild<QLineEdit*>(QString::fromUtf8(name))->setText(readings[i]);
    }
    window
        .findChild<QAbstractButton*>(
            QString::fromUtf8(tessaril::repeatability_page::kComputeButton.name))
        ->click();
    QApplication::processEvents();
    pictures["window.png"] = window.grab(window.childrenRect()).toImage();

    // The README's worked example: the indication error page's readings, then
    // the judgement page's own boxes, judged.
    const QStringList judged{"50.2", "50.4", "50.1", "50.0", "150", "", "",    "",    "", "",
                             "",     "",     "",     "",     "",    "", "1.0", "0.5", "", "0.1"};
    window.tabs().setCurrentPage(int(tessaril::calculatorPage(tessaril::Calculation::Conformity)));
    const auto inputs = tessaril::calculatorFor(tessaril::Calculation::Conformity).inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        window.findChild<QLineEdit*>(QString::fromUtf8(inputs[i].name))
            ->setText(judged.value(qsizetype(i)));
    }
    auto& judge = *window.findChild<QAbstractButton*>(
        QString::fromUtf8(tessaril::conformity_page::kJudgeButton.name));
    judge.click();
    QApplication::processEvents();
    pictures["judgement.png"] = window.grab().toImage();

    // The zones of the same example at a tighter MPEV, and with ΔC on the MPEV.
    auto& limit = *window.findChild<QLineEdit*>(
        QString::fromUtf8(tessaril::conformity_page::kInputBoxes[0].name));
    auto& chart =
        *window.findChild<QWidget*>(QString::fromUtf8(tessaril::conformity_page::kZoneChart.name));
    for (const QString mpev : {"1.0", "0.5", "0.16"}) {
        limit.setText(mpev);
        judge.click();
        QApplication::processEvents();
        pictures[QStringLiteral("zones-%1.png").arg(mpev)] = chart.grab().toImage();
    }

    // docs/uncertainty-budget.md's worked budget: y, then three rows of cells.
    const QStringList budget{"10.03",  "重复性", "A",    "0.12", "10", "", "",
                             "标准器", "B",      "0.10", "2",    "",   "", "分辨力",
                             "B",      "0.05",   "均匀", "",     ""};
    const auto budgetInputs = tessaril::calculatorFor(tessaril::Calculation::Budget).inputs;
    window.tabs().setCurrentPage(int(tessaril::calculatorPage(tessaril::Calculation::Budget)));
    for (std::size_t i = 0; i < budgetInputs.size(); ++i) {
        window.findChild<QLineEdit*>(QString::fromUtf8(budgetInputs[i].name))
            ->setText(budget.value(qsizetype(i)));
    }
    window
        .findChild<QAbstractButton*>(
            QString::fromUtf8(tessaril::calculatorFor(tessaril::Calculation::Budget).button->name))
        ->click();
    QApplication::processEvents();
    pictures["budget.png"] = window.grab().toImage();
    return pictures;
}

}  // namespace

int main(int argc, char* argv[]) {
    tessaril::setCalculationFloatState();
    QApplication app(argc, argv);
    tessaril::integrateWithDesktop(app);
    const QStringList arguments = QApplication::arguments().mid(1);
    const bool compare = arguments.value(0) == "--compare";
    const QString folder = arguments.value(compare ? 1 : 0, ".");
    const QString shownFolder = compare ? arguments.value(2) : QString();

    int failures = 0;
    for (const auto& [name, picture] : render()) {
        const QString path = folder + "/" + name;
        if (!compare) {
            if (!picture.save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ++failures;
            }
            continue;
        }
        const QImage stored(path);
        const long differing = tessaril::differingPixels(stored, picture);
        if (differing == 0) {
            std::printf("%s: the same pixels\n", qPrintable(name));
            continue;
        }
        ++failures;
        std::printf("%s: %s\n", qPrintable(name),
                    differing < 0 ? "a different size, or missing"
                                  : qPrintable(QString("%1 pixels differ").arg(differing)));
        if (shownFolder.isEmpty()) continue;
        const QString shown = shownFolder + "/" + name;
        if (tessaril::sideBySide(stored, picture).save(shown)) {
            std::printf("  side by side: %s\n", qPrintable(shown));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(shown));
        }
    }
    return failures == 0 ? 0 : 1;
}
