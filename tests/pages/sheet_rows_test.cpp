// Ranges of spreadsheet cells pasted into the pages, and a page copied as a
// row, through the system clipboard and with the texts spreadsheets put there
// (tests/pages/spreadsheet).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "calculation_test.h"
#include "core/numbers.h"
#include "core/sheet_cells.h"
#include "page_driver.h"
#include "pages/average_page.h"
#include "pages/bottom_panel.h"
#include "pages/common_functions_page.h"
#include "pages/indication_error_page.h"
#include "pages/repeatability_page.h"
#include "pages/zero_span_drift_page.h"
#include "program_start.h"

namespace tessaril {
namespace {

namespace repeatability = repeatability_page;
namespace functions = common_functions_page;

// Each calculation's input boxes in the order a range fills them.
struct Calculation {
    const char* name;
    int page;
    BoxList inputs;
};

const std::vector<Calculation>& calculations() {
    static const std::vector<Calculation> kCalculations{
        {"repeatability", 0, boxList(repeatability::kReadingBoxes)},
        {"indication error", 1,
         boxList(indication_error_page::kReadingBoxes, indication_error_page::kStandardValueBox,
                 indication_error_page::kRangeBox)},
        {"zero and span drift", 2,
         boxList(zero_span_drift_page::kZeroStartBox, zero_span_drift_page::kZeroEndBox,
                 zero_span_drift_page::kSpanStartBox, zero_span_drift_page::kSpanEndBox,
                 zero_span_drift_page::kRangeBox)},
        {"average", 3, boxList(average_page::kReadingBoxes)},
        {"power", 4, boxList(functions::power::kBaseBox, functions::power::kExponentBox)},
        {"square root", 4, boxList(functions::square_root::kInputBox)},
        {"natural logarithm", 4, boxList(functions::natural_log::kInputBox)},
        {"natural antilogarithm", 4, boxList(functions::natural_antilog::kInputBox)},
        {"logarithm to a base", 4,
         boxList(functions::log_base::kBaseBox, functions::log_base::kValueBox)},
    };
    return kCalculations;
}

const QStringList kReadings{"10.0", "10.1", "9.9", "10.0", "10.2", "9.8"};

#ifdef Q_OS_WIN
const QString kLineEnd = QStringLiteral("\r\n");
#else
const QString kLineEnd = QStringLiteral("\n");
#endif

QString fixture(const QString& name) {
    QFile file(":/spreadsheet/" + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// One column of cells, as spreadsheets copy it.
QString column(const QStringList& cells) { return cells.join('\n') + '\n'; }

// The cells of the HTML table on the clipboard.
QStringList htmlCells(const QString& html) {
    QStringList cells;
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>([^<]*)</td>"));
    for (const QRegularExpressionMatch& match : cell.globalMatch(html)) {
        cells << match.captured(1);
    }
    return cells;
}

}  // namespace

class SheetRowsTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    std::unique_ptr<PageDriver> driver_;

    void paste(const RowBase& into, const QString& text) { driver_->paste(into, text); }

    // The text of the warning shown, which is closed; empty when none shows.
    QString takeWarning() {
        QString text;
        for (QMessageBox* message : driver_->window().findChildren<QMessageBox*>()) {
            if (!message->isVisible()) continue;
            [&] {
                QCOMPARE(message->icon(), QMessageBox::Warning);
                QCOMPARE(message->windowTitle(), driver_->window().windowTitle());
            }();
            text = message->text();
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return text;
    }

    // The input boxes of a calculation typed with texts of their own.
    QStringList typeOwnTexts(const BoxList& inputs) {
        QStringList own;
        for (std::size_t i = 0; i < inputs.size(); ++i) own << QString::number(71 + i);
        driver_->type(inputs, own);
        return own;
    }

    void pressCopyShortcut(QWidget& focus) {
        focus.setFocus();
        QTest::keyClick(&focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // The action of this name in the box's context menu, which stays open.
    QAction* menuAction(QLineEdit& box, const QString& text) {
        box.setFocus();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, box.rect().center(),
                                box.mapToGlobal(box.rect().center()));
        QApplication::sendEvent(&box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().section('\t', 0, 0) == text) return action;
        }
        return nullptr;
    }

    void closeMenu() {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { driver_ = std::make_unique<PageDriver>(); }
    void cleanupTestCase() { driver_.reset(); }

    // From each input box of each calculation: as many cells as boxes are left
    // fill them and leave the boxes before alone; one cell more changes
    // nothing and says so. On the common functions page a range never spills
    // into the next calculation.
    void fillsFromEachBox_data() {
        QTest::addColumn<int>("calculation");
        QTest::addColumn<int>("from");
        for (int c = 0; c < int(calculations().size()); ++c) {
            const Calculation& calculation = calculations()[std::size_t(c)];
            for (int from = 0; from < int(calculation.inputs.size()); ++from) {
                QTest::addRow("%s, from box %d", calculation.name, from + 1) << c << from;
            }
        }
    }
    void fillsFromEachBox() {
        QFETCH(int, calculation);
        QFETCH(int, from);
        const auto& [name, page, inputs] = calculations()[std::size_t(calculation)];
        driver_->openPage(page);
        const QStringList own = typeOwnTexts(inputs);
        const int room = int(inputs.size()) - from;

        QStringList cells;
        for (int i = 0; i < room; ++i) cells << QString::number(i + 1) + ".5";
        if (room >= 2) {
            paste(inputs[std::size_t(from)], column(cells));
            QCOMPARE(takeWarning(), QString());
            driver_->checkTexts(inputs, own.first(from) + cells);
            driver_->type(inputs, own);
        }

        paste(inputs[std::size_t(from)], column(cells << "9"));
        QCOMPARE(takeWarning(),
                 QStringLiteral("粘贴了 %1 个单元格，但从此框起只有 %2 个输入框，未粘贴。")
                     .arg(room + 1)
                     .arg(room));
        driver_->checkTexts(inputs, own);
    }

    // The README's six readings as LibreOffice and Excel copy them, pasted into C1.
    void spreadsheetRangesFillTheReadings_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"libreoffice-column.txt", "libreoffice-row.txt",
                                 "libreoffice-block.txt", "excel-column.txt", "excel-block.txt"}) {
            QTest::newRow(file) << file;
        }
    }
    void spreadsheetRangesFillTheReadings() {
        QFETCH(QString, file);
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        const BoxList results = boxList(repeatability::kMeanBox, repeatability::kDeviationBox);
        typeOwnTexts(readings);
        driver_->clear(results);
        paste(repeatability::kReadingBoxes[0], fixture(file));
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(readings, kReadings);
        driver_->press(repeatability::kComputeButton);
        driver_->checkTexts(results, {"10.00", "1.41"});
    }

    // An empty cell empties its box, and the reading is not counted.
    void emptyCellsEmptyTheirBoxes() {
        driver_->openPage(3);
        const BoxList readings = boxList(average_page::kReadingBoxes);
        driver_->clear(readings);
        driver_->type(boxList(average_page::kReadingBoxes[7]), {"5"});
        paste(average_page::kReadingBoxes[6], fixture("libreoffice-column-with-blank.txt"));
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(readings, {"", "", "", "", "", "", "10.0", "", "9.9", "10.2"});
        driver_->press(average_page::kComputeButton);
        driver_->checkTexts(boxList(average_page::kSumBox, average_page::kMeanBox),
                            {"30.10", "10.03"});
    }

    // A cell that is not a number in full, however little of it is not,
    // stops the whole range; the message names the first such cell.
    void cellThatIsNotANumberChangesNothing_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("warning");
        QTest::newRow("LibreOffice column with a text cell")
            << fixture("libreoffice-column-with-text.txt")
            << QStringLiteral("第 2 个单元格“12 mm”不是数，未粘贴。");
        const auto third = [](const QString& cell) { return column({"1", "2", cell, "4"}); };
        for (const char* cell : {"1,234.5", "N/A", "12 mm", "1e", "10.0.1", "-", "1.5%"}) {
            QTest::newRow(cell) << third(cell)
                                << QStringLiteral("第 3 个单元格“%1”不是数，未粘贴。").arg(cell);
        }
        QTest::newRow("spaces around are no fault, only the words")
            << third(" 7 ") + QStringLiteral("\u00A08 m\n")
            << QStringLiteral("第 5 个单元格“8 m”不是数，未粘贴。");
        QTest::newRow("a long cell cut short")
            << third(QString(40, u'x'))
            << QStringLiteral("第 3 个单元格“%1…”不是数，未粘贴。").arg(QString(20, u'x'));
    }
    void cellThatIsNotANumberChangesNothing() {
        QFETCH(QString, range);
        QFETCH(QString, warning);
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        const QStringList own = typeOwnTexts(readings);
        paste(repeatability::kReadingBoxes[0], range);
        QCOMPARE(takeWarning(), warning);
        driver_->checkTexts(readings, own);
    }

    // Spaces around a number go; every way of writing a number a box reads stays.
    void cellsAreTrimmedAndKeptAsWritten() {
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        driver_->clear(readings);
        paste(repeatability::kReadingBoxes[0],
              QStringLiteral(" 10.0\t+5\n1e1 \t\u3000.5\u00A0\n１２\t-0\n"));
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(readings, {"10.0", "+5", "1e1", ".5", "１２", "-0"});
    }

    // One cell, or text without tab or line end, goes into the one box at the
    // caret, unfiltered, as before.
    void singleValuePastesAsBefore_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number at the caret") << "7"
                                             << "172";
        QTest::newRow("text kept") << "12 mm"
                                   << "112 mm2";
        QTest::newRow("one cell with its line end") << "10.0\n"
                                                    << "110.0\n2";
        QTest::newRow("one cell with Excel's line end") << "10.0\r\n"
                                                        << "110.0\r\n2";
    }
    void singleValuePastesAsBefore() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        driver_->type(readings, {"1", "12", "3"});
        QLineEdit& second = driver_->box(repeatability::kReadingBoxes[1]);
        second.setFocus();
        second.setCursorPosition(1);
        paste(repeatability::kReadingBoxes[1], pasted);
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(readings, {"1", shown, "3", "", "", ""});
    }

    // Ctrl+Z in any box a range filled takes the whole range back, from the
    // keyboard or the menu, whichever boxes it changed; Ctrl+Shift+Z brings it
    // back again.
    void undoTakesBackTheWholeRange_data() {
        QTest::addColumn<int>("undoIn");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Ctrl+Z in C1, which the range left as it was") << 0 << false;
        QTest::newRow("Ctrl+Z in C4") << 3 << false;
        QTest::newRow("Ctrl+Z in C6, which was empty") << 5 << false;
        QTest::newRow("undo from C3's menu") << 2 << true;
    }
    void undoTakesBackTheWholeRange() {
        QFETCH(int, undoIn);
        QFETCH(bool, fromMenu);
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        const QStringList before{"10.0", "", "3", "", "55", ""};
        driver_->type(readings, before);
        paste(repeatability::kReadingBoxes[0], fixture("libreoffice-column.txt"));
        driver_->checkTexts(readings, kReadings);

        QLineEdit& box = driver_->box(readings[std::size_t(undoIn)]);
        if (fromMenu) {
            QAction* undo = menuAction(box, QLineEdit::tr("&Undo"));
            QVERIFY(undo != nullptr);
            QVERIFY(undo->isEnabled());
            undo->trigger();
            closeMenu();
        } else {
            box.setFocus();
            QTest::keySequence(&box, QKeySequence::Undo);
        }
        driver_->checkTexts(readings, before);

        QTest::keySequence(&box, QKeySequence("Ctrl+Shift+Z"));
        driver_->checkTexts(readings, kReadings);
        QTest::keySequence(&box, QKeySequence::Undo);
        driver_->checkTexts(readings, before);
    }

    // Once a filled box is edited, Ctrl+Z undoes that edit alone, as in any box.
    void editAfterTheRangeIsUndoneOnItsOwn() {
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        driver_->clear(readings);
        paste(repeatability::kReadingBoxes[0], fixture("libreoffice-column.txt"));
        QLineEdit& third = driver_->box(repeatability::kReadingBoxes[2]);
        third.setFocus();
        third.end(false);
        QTest::keyClicks(&third, "5");
        QTest::keySequence(&third, QKeySequence::Undo);
        driver_->checkTexts(readings, kReadings);
    }

    // A range dragged from a spreadsheet and dropped fills the boxes as a paste does.
    void droppedRangeFillsTheBoxes() {
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        driver_->clear(readings);
        QLineEdit& first = driver_->box(repeatability::kReadingBoxes[0]);
        QMimeData dragged;
        dragged.setText(fixture("libreoffice-column.txt"));
        const QPoint centre = first.rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&first, &enter);
        QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&first, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        driver_->checkTexts(readings, kReadings);
    }

    // Ctrl+Shift+C anywhere on a page, or "复制本页数据" in a box's menu,
    // puts the inputs and then the results, as shown, on the clipboard as one
    // row: as text and as an HTML table.
    void copiesThePageAsARow_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Ctrl+Shift+C in C3") << repeatability::kReadingBoxes[2].name << false;
        QTest::newRow("Ctrl+Shift+C on 计算") << repeatability::kComputeButton.name << false;
        QTest::newRow("Ctrl+Shift+C on 退出") << bottom_panel::kExitButton.name << false;
        QTest::newRow("menu of C6") << repeatability::kReadingBoxes[5].name << true;
        QTest::newRow("menu of the mean") << repeatability::kMeanBox.name << true;
    }
    void copiesThePageAsARow() {
        QFETCH(QString, focus);
        QFETCH(bool, fromMenu);
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        driver_->type(readings, kReadings);
        driver_->press(repeatability::kComputeButton);
        QApplication::clipboard()->clear();

        auto* control = driver_->window().findChild<QWidget*>(focus);
        QVERIFY(control != nullptr);
        if (fromMenu) {
            QAction* copy = menuAction(*qobject_cast<QLineEdit*>(control), "复制本页数据");
            QVERIFY(copy != nullptr);
            copy->trigger();
            closeMenu();
        } else {
            pressCopyShortcut(*control);
        }

        const QStringList row = kReadings + QStringList{"10.00", "1.41"};
        const QMimeData& copied = *QApplication::clipboard()->mimeData();
        QCOMPARE(copied.text(), row.join('\t') + kLineEnd);
        QCOMPARE(htmlCells(copied.html()), row);
    }

    // On the common functions page the row is the focused calculation's; with
    // the focus outside every calculation nothing is copied.
    void copiesTheFocusedCalculation_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("row");
        const QString power = "2\t10\t1024" + kLineEnd;
        const QString logBase = "2\t8\t3" + kLineEnd;
        QTest::newRow("exponent") << functions::power::kExponentBox.name << power;
        QTest::newRow("power's result") << functions::power::kResultBox.name << power;
        QTest::newRow("power's 计算") << functions::power::kComputeButton.name << power;
        QTest::newRow("logarithm's base") << functions::log_base::kBaseBox.name << logBase;
        QTest::newRow("退出") << bottom_panel::kExitButton.name << "untouched";
    }
    void copiesTheFocusedCalculation() {
        QFETCH(QString, focus);
        QFETCH(QString, row);
        driver_->openPage(4);
        driver_->type(boxList(functions::power::kBaseBox, functions::power::kExponentBox),
                      {"2", "10"});
        driver_->press(functions::power::kComputeButton);
        driver_->type(boxList(functions::log_base::kBaseBox, functions::log_base::kValueBox),
                      {"2", "8"});
        driver_->press(functions::log_base::kComputeButton);
        QApplication::clipboard()->setText("untouched");

        auto* control = driver_->window().findChild<QWidget*>(focus);
        QVERIFY(control != nullptr);
        pressCopyShortcut(*control);
        QCOMPARE(QApplication::clipboard()->text(), row);
    }

    // The copied row pasted back into the page's boxes gives the same texts.
    void copiedRowPastesBack() {
        driver_->openPage(0);
        const BoxList readings = boxList(repeatability::kReadingBoxes);
        driver_->type(readings, {"1.5", "-2", "", "030", "4", ""});
        pressCopyShortcut(driver_->box(repeatability::kReadingBoxes[0]));
        const QString row = QApplication::clipboard()->text();
        // Without the two results, which have no input boxes to go into.
        const QString inputs = row.section('\t', 0, 5) + '\n';
        driver_->clear(readings);
        paste(repeatability::kReadingBoxes[0], inputs);
        QCOMPARE(takeWarning(), QString());
        driver_->checkTexts(readings, {"1.5", "-2", "", "030", "4", ""});
    }

    // LibreOffice reads the HTML table as the same cells: the same texts, or
    // for a number the same number (a headless LibreOffice shows 10.0 as 10,
    // lacking a one-decimal format of its own; a paste into Calc keeps it).
    // Skipped where LibreOffice is not installed, or under an emulator that
    // starts no other program.
    void copiedRowReadsBackInLibreOffice() {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) QSKIP("LibreOffice is not installed");
        if (!tessaril::testing::canStartPrograms()) {
            QSKIP("this emulator lets the test start no other program");
        }
        driver_->openPage(0);
        driver_->type(boxList(repeatability::kReadingBoxes), kReadings);
        driver_->press(repeatability::kComputeButton);
        pressCopyShortcut(driver_->box(repeatability::kMeanBox));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile html(folder.filePath("row.html"));
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.write(QApplication::clipboard()->mimeData()->html().toUtf8());
        html.close();
        QProcess convert;
        convert.start(office, {"-env:UserInstallation=" +
                                   QUrl::fromLocalFile(folder.filePath("profile")).toString(),
                               "--headless", "--norestore", "--infilter=HTML (StarCalc)",
                               "--convert-to", "csv:Text - txt - csv (StarCalc):9,34,76",
                               "--outdir", folder.path(), html.fileName()});
        QVERIFY(convert.waitForFinished(300'000));
        QCOMPARE(convert.exitCode(), 0);
        QFile csv(folder.filePath("row.csv"));
        QVERIFY2(csv.open(QIODevice::ReadOnly), convert.readAllStandardError().constData());
        const QString cells = QString::fromUtf8(csv.readAll()).trimmed();
        const QStringList row = kReadings + QStringList{"10.00", "1.41"};
        const QStringList read = cells.split('\t');
        QCOMPARE(read.size(), row.size());
        for (qsizetype i = 0; i < row.size(); ++i) {
            const std::string shown = row[i].toStdString();
            const std::string back = read[i].toStdString();
            if (back == shown) continue;
            QVERIFY2(readsAsNumberInFull(back) && textToNumber(back) == textToNumber(shown),
                     qPrintable(read[i] + " for " + row[i]));
        }
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::SheetRowsTest)
#include "sheet_rows_test.moc"
