// The real main window driven through thousands of random user actions:
// switching pages, clicking controls, typing with and without modifier keys,
// pasting long and hostile texts, Tab, Shift+Tab, Backspace, Delete, Enter and
// Space. Afterwards the window is still open, every result box holds a text
// the number rules can produce, every input box holds only what got through
// the filter or was pasted, and no widget came or went.
//
// The seed is printed; TESSARIL_SEED=<seed> repeats a run.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <map>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "app/page_tabs.h"
#include "calculation_test.h"
#include "core/numbers.h"
#include "core/sheet_cells.h"
#include "pages/bottom_panel.h"
#include "pages/budget_page.h"
#include "pages/common_functions_page.h"
#include "pages/conformity_page.h"
#include "pages/page_tables.h"

namespace tessaril {
namespace {

// Enough that every control of every page, the judgement's many among them,
// is clicked at least once whatever the seed.
constexpr int kActions = 4000;

// What a user may click: everything but the exit button and the links, which
// would end the run or hand an address to the desktop.
bool clickable(const ControlRow& row) {
    return !std::holds_alternative<HyperlinkRow>(row) &&
           std::string_view(rowBase(row).name) != bottom_panel::kExitButton.name;
}

// Texts a user might paste: numbers in every form the reader knows and many it
// does not, and texts meant to break it.
QStringList hostileTexts() {
    return {
        "1e5",
        "-0",
        "+.5",
        ".",
        "-",
        "1.2.3",
        "--5",
        "1e999999999999999999999",
        "-1e-99999",
        "4.9406564584124654e-324",
        "1.7976931348623157e308",
        "0x1A",
        "NaN",
        "inf",
        "1.#INF",
        "-1.#IND",
        QStringLiteral("－３．５"),
        QStringLiteral("\u3000１２ｅ３"),
        QStringLiteral("١٢٣"),
        QStringLiteral("𝟏𝟐"),
        QStringLiteral("12\u0000 34"),
        QStringLiteral("\u202E123\u202C"),
        QStringLiteral("5\u00AD5\U0001F600"),
        QStringLiteral("1\u0301.5"),
        "\r\n\t 12",
        "10.0\n10.1\n9.9\n10.0\n10.2\n9.8\n",
        "1\t12 mm\r\n",
        "%s%n%x%d",
        "<b>1</b>&amp;",
        QString(QChar(0xD800)) + "7" + QChar(0xDC00),
        QString(300'000, u'9'),
        "0." + QString(200'000, u'0') + "1",
        "1" + QString(100'000, u'e'),
        "-" + QString(100'000, u'.') + "5",
    };
}

QString randomText(QRandomGenerator& random, int maxLength) {
    QString text;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i) {
        switch (random.bounded(4)) {
            case 0:  // printable ASCII
                text += QChar(char16_t(random.bounded(32, 127)));
                break;
            case 1:  // digits and signs, so that numbers come out
                text += QChar("0123456789-.+eE"[random.bounded(15)]);
                break;
            case 2:  // anywhere in the Basic Multilingual Plane, lone surrogates too
                text += QChar(char16_t(random.bounded(0x80, 0x10000)));
                break;
            default:  // beyond it, as a surrogate pair
            {
                const char32_t code = char32_t(random.bounded(0x10000, 0x110000));
                text += QString::fromUcs4(&code, 1);
            }
        }
    }
    return text;
}

QSet<QWidget*> allWidgets() {
    const QWidgetList widgets = QApplication::allWidgets();
    return {widgets.cbegin(), widgets.cend()};
}

// A result box shows what the number rules produce: read back and written
// again, it gives the same text.
bool producedByTheNumberRules(const QString& text, bool generalForm) {
    if (text.isEmpty() || text == "1.#INF" || text == "-1.#INF" || text == "-1.#IND") return true;
    const double value = textToNumber(text.toStdString());
    const std::string again = generalForm ? numberToText(value) : numberToFixedText(value, 2);
    return QString::fromStdString(again) == text;
}

// What a judgement box may show: a verdict, the reason none was reached, or
// a number as its page or the budget shows it.
bool producedByTheJudgement(const QString& text) {
    static const QStringList kVerdicts{"",       "合格",    "不合格", "待定",
                                       "1.#INF", "-1.#INF", "-1.#IND"};
    return kVerdicts.contains(text) || text.startsWith(QStringLiteral("无法判定：")) ||
           readsAsNumberInFull(text.toStdString());
}

// The budget's figures: numbers of significant digits, ∞, the statement.
// Its largest component is named by whatever text its row holds.
bool producedByTheBudget(const QString& text) {
    return text.isEmpty() || text == QStringLiteral("∞") ||
           text.startsWith(QStringLiteral("y = ")) || readsAsNumberInFull(text.toStdString());
}

}  // namespace

class RandomUseTest : public testing::CalculationTest {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;
    QRandomGenerator random_;
    // Characters that may appear in each input box besides typed decimals.
    std::map<const QWidget*, QSet<QChar>> pasted_;
    QSet<QString> clicked_;

    QWidget& focusTarget() const {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? *focused : *window_;
    }

    void switchPage() {
        QTabBar& bar = window_->tabs().tabBar();
        const int page = random_.bounded(bar.count());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(page).center());
    }

    // Mostly a control of the page not clicked yet, so every one is reached.
    void clickControl() {
        std::vector<const ControlRow*> choices;
        std::vector<const ControlRow*> fresh;
        const auto page = std::size_t(window_->tabs().currentPage());
        for (const auto rows : {calculationPages()[page]->rows, bottom_panel::table()}) {
            for (const ControlRow& row : rows) {
                if (!clickable(row)) continue;
                choices.push_back(&row);
                if (!clicked_.contains(QString::fromUtf8(rowBase(row).name))) fresh.push_back(&row);
            }
        }
        // Mostly a control not clicked before, so that each gets its turn.
        const auto& pool = !fresh.empty() && random_.bounded(4) != 0 ? fresh : choices;
        const RowBase& row = rowBase(*pool[std::size_t(random_.bounded(int(pool.size())))]);
        auto* control = window_->findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY2(control != nullptr, row.name);
        const QPoint at(random_.bounded(control->width()), random_.bounded(control->height()));
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        clicked_.insert(QString::fromUtf8(row.name));
    }

    // Half the time plainly, otherwise with any mix of modifiers held.
    Qt::KeyboardModifiers randomModifiers() {
        Qt::KeyboardModifiers modifiers;
        if (random_.bounded(2) == 0) return modifiers;
        for (const Qt::KeyboardModifier modifier :
             {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier,
              Qt::KeypadModifier}) {
            if (random_.bounded(2) == 0) modifiers |= modifier;
        }
        return modifiers;
    }

    void type() {
        for (const QChar unit : randomText(random_, 6)) {
            QTest::sendKeyEvent(QTest::Click, &focusTarget(), Qt::Key_unknown, QString(unit),
                                randomModifiers());
        }
    }

    void paste() {
        const QStringList hostile = hostileTexts();
        const QString text = random_.bounded(3) == 0 ? hostile[random_.bounded(int(hostile.size()))]
                                                     : randomText(random_, 40);
        QApplication::clipboard()->setText(text);
        QWidget& target = focusTarget();
        // A range of cells fills the boxes after the target too.
        const bool range = text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r');
        const QList<QLineEdit*> into =
            range ? window_->findChildren<QLineEdit*>() : QList<QLineEdit*>{};
        for (const QChar c : text) {
            pasted_[&target].insert(c);
            for (const QLineEdit* box : into) pasted_[box].insert(c);
        }
        QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
        // A range that does not fit is refused with a message, which the user closes.
        for (QMessageBox* message : window_->findChildren<QMessageBox*>()) {
            if (message->isVisible()) message->done(QMessageBox::Ok);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pressKey() {
        QWidget& target = focusTarget();
        switch (random_.bounded(6)) {
            case 0:
                QTest::keyClick(&target, Qt::Key_Tab);
                break;
            case 1:
                QTest::keyClick(&target, Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case 2:
                QTest::keyClick(&target, Qt::Key_Backspace);
                break;
            case 3:
                QTest::sendKeyEvent(QTest::Click, &target, Qt::Key_Delete, QString(QChar(127)), {});
                break;
            case 4:
                QTest::keyClick(&target, Qt::Key_Return);
                break;
            default:
                // Space on the exit button would end the run.
                if (target.objectName() != QString::fromUtf8(bottom_panel::kExitButton.name)) {
                    QTest::keyClick(&target, Qt::Key_Space);
                }
        }
    }

private slots:
    void randomActionsLeaveTheWindowSound() {
        const QByteArray seedText = qgetenv("TESSARIL_SEED");
        const quint32 seed =
            seedText.isEmpty() ? QRandomGenerator::system()->generate() : seedText.toUInt();
        qInfo("seed %u (TESSARIL_SEED=%u repeats this run)", seed, seed);
        random_.seed(seed);

        window_ = std::make_unique<MainWindow>();
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        QPointer<MainWindow> window = window_.get();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Every page's controls, not only those built at start.
        window_->tabs().buildEveryPage();
        const QSet<QWidget*> widgetsBefore = allWidgets();

        QElapsedTimer timer;
        timer.start();
        for (int action = 0; action < kActions; ++action) {
            switch (random_.bounded(10)) {
                case 0:
                    switchPage();
                    break;
                case 1:
                case 2:
                case 3:
                    clickControl();
                    break;
                case 4:
                case 5:
                    type();
                    break;
                case 6:
                    paste();
                    break;
                default:
                    pressKey();
            }
            if (QTest::currentTestFailed()) return;
            // Let the window paint and the clock tick now and then.
            if (action % 25 == 0) QApplication::processEvents();
        }
        QApplication::processEvents();
        qInfo("%d actions in %lld ms", kActions, timer.elapsed());

        QVERIFY(!window.isNull());
        QVERIFY(window_->isVisible());

        const QSet<QWidget*> widgetsAfter = allWidgets();
        QCOMPARE(widgetsAfter, widgetsBefore);

        for (const PageTable* page : calculationPages()) {
            const bool generalForm = page == &common_functions_page::page();
            const bool judgement = page == &conformity_page::page();
            const bool budget = page == &budget_page::page();
            for (const ControlRow& row : page->rows) {
                if (!std::holds_alternative<InputBoxRow>(row) &&
                    !std::holds_alternative<ResultBoxRow>(row)) {
                    continue;
                }
                const auto& box =
                    *window_->findChild<QLineEdit*>(QString::fromUtf8(rowBase(row).name));
                // The largest component is named by its row's own text. Names
                // are compared as texts: each file has its own copy of a literal.
                if (budget && std::string_view(rowBase(row).name) ==
                                  budget_page::kFigureBoxes[budget::Largest].name) {
                    continue;
                }
                if (std::holds_alternative<ResultBoxRow>(row)) {
                    QVERIFY2(budget      ? producedByTheBudget(box.text())
                             : judgement ? producedByTheJudgement(box.text())
                                         : producedByTheNumberRules(box.text(), generalForm),
                             qPrintable(box.objectName() + ": " + box.text().left(80)));
                }
                if (std::holds_alternative<InputBoxRow>(row)) {
                    const QSet<QChar>& pasted = pasted_[&box];
                    for (const QChar c : box.text()) {
                        const bool typed = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
                        QVERIFY2(typed || pasted.contains(c),
                                 qPrintable(QStringLiteral("%1 holds U+%2, never pasted into it")
                                                .arg(box.objectName())
                                                .arg(c.unicode(), 4, 16, QChar(u'0'))));
                    }
                }
            }
        }

        // Every control of every page and of the bottom panel was clicked, but
        // the exit button and the links.
        std::vector<std::span<const ControlRow>> tables{bottom_panel::table()};
        for (const PageTable* page : calculationPages()) tables.push_back(page->rows);
        for (const auto& rows : tables) {
            for (const ControlRow& row : rows) {
                const char* name = rowBase(row).name;
                if (clickable(row)) QVERIFY2(clicked_.contains(QString::fromUtf8(name)), name);
            }
        }
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::RandomUseTest)
#include "random_use_test.moc"
