// The number boxes: what typing lets through, pastes, very long pastes, and
// the read-only result boxes.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "calculation_test.h"
#include "controls/number_boxes.h"
#include "core/float_state.h"

namespace tessaril {

class NumberBoxTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    // An input box and two result boxes, one of them as wide as the power
    // calculator's, in a shown window of their own.
    std::unique_ptr<QWidget> window_;
    InputBox* input_ = nullptr;
    ResultBox* result_ = nullptr;
    ResultBox* wideResult_ = nullptr;

    // Ctrl+V into the box, as the user pastes.
    static void paste(QLineEdit& into, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&into, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void initTestCase() {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 200);
        input_ = new InputBox(window_.get());
        input_->setGeometry(8, 8, 112, 32);
        result_ = new ResultBox(window_.get());
        result_->setGeometry(8, 48, 112, 32);
        wideResult_ = new ResultBox(window_.get());
        wideResult_->setGeometry(8, 88, 160, 32);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanupTestCase() { window_.reset(); }
    void init() {
        input_->clear();
        input_->setFocus();
    }

    void typing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "0123456789"
                                << "0123456789";
        QTest::newRow("signs and points in any order") << "--1.2.3"
                                                       << "--1.2.3";
        QTest::newRow("letters dropped") << "1e5abcXYZ"
                                         << "15";
        QTest::newRow("plus, comma and space dropped") << "+1,234 5"
                                                       << "12345";
        QTest::newRow("other symbols dropped") << "1/2*3=#%()"
                                               << "123";
    }
    void typing() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QTest::keyClicks(input_, typed);
        QCOMPARE(input_->text(), shown);
    }

    // Anything typed that is neither a control character nor part of a decimal
    // is dropped, so the box never holds a character it does not show.
    void typedCharactersOutsideDecimalsAreDropped_data() {
        QTest::addColumn<QString>("character");
        QTest::newRow("full-width digit") << QStringLiteral("５");
        QTest::newRow("ideograph") << QStringLiteral("中");
        QTest::newRow("ideographic space") << QStringLiteral("\u3000");
        QTest::newRow("soft hyphen") << QStringLiteral("\u00AD");
        QTest::newRow("zero-width space") << QStringLiteral("\u200B");
        QTest::newRow("left-to-right mark") << QStringLiteral("\u200E");
        QTest::newRow("byte order mark") << QStringLiteral("\uFEFF");
        QTest::newRow("C1 control") << QStringLiteral("\u0085");
        QTest::newRow("private use") << QStringLiteral("\uE000");
        QTest::newRow("emoji, a surrogate pair") << QStringLiteral("\U0001F600");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00));
    }
    void typedCharactersOutsideDecimalsAreDropped() {
        QFETCH(QString, character);
        QTest::keyClicks(input_, "5");
        // As one key press, as the window system sends it.
        QTest::sendKeyEvent(QTest::Press, input_, Qt::Key_unknown, character, {});
        // One UTF-16 unit per key press.
        for (const QChar unit : character) {
            QTest::sendKeyEvent(QTest::Click, input_, Qt::Key_unknown, QString(unit), {});
        }
        // As an input method's commit, with digits around it.
        QInputMethodEvent commit;
        commit.setCommitString(character + "5" + character);
        QApplication::sendEvent(input_, &commit);
        QCOMPARE(input_->text(), "55");
    }

    void inputMethodCommitKeepsItsDecimalCharacters() {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1２.\u00AD5e-3😀"));
        QApplication::sendEvent(input_, &commit);
        QCOMPARE(input_->text(), "1.5-3");
    }

    void controlKeysStillWork() {
        QLineEdit& input = *input_;
        QTest::keyClicks(&input, "123");
        QTest::keyClick(&input, Qt::Key_Backspace);
        QCOMPARE(input.text(), "12");
        QTest::keyClick(&input, Qt::Key_Left);
        // The Delete key sends the character 127.
        QTest::sendKeyEvent(QTest::Click, &input, Qt::Key_Delete, QString(QChar(127)), {});
        QCOMPARE(input.text(), "1");
        QTest::keyClicks(&input, "34");
        QTest::keyClick(&input, Qt::Key_Home);
        QTest::keyClick(&input, Qt::Key_Right);
        QTest::keyClicks(&input, ".");
        QCOMPARE(input.text(), "1.34");
        QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&input, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(input.text(), "");
        QTest::keyClick(&input, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&input, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input.text(), "1.341.34");
        QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&input, "7");
        QCOMPARE(input.text(), "7");
        QTest::keyClick(&input, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(input.text(), "1.341.34");
    }

    void pastedTextIsNotFiltered() {
        paste(*input_, "1e5");
        QCOMPARE(input_->text(), "1e5");
        QCOMPARE(readBoxNumber(*input_), 100000.0);
    }

    void longPasteReadsAsItsNumberPrefix_data() {
        QTest::addColumn<QString>("tail");
        constexpr qsizetype kMegabyte = 1 << 20;
        QTest::newRow("letters and digits") << QString("x9y8").repeated(kMegabyte / 4);
        QTest::newRow("zeros") << QString(kMegabyte, u'0');
    }
    void longPasteReadsAsItsNumberPrefix() {
        QFETCH(QString, tail);
        const QString text = "1234.5" + tail;
        paste(*input_, text);
        QCOMPARE(input_->text().size(), text.size());
        QCOMPARE(readBoxNumber(*input_), 1234.5);
        input_->repaint();
    }

    void resultBoxIsReadOnlyButSelectable() {
        QLineEdit& result = *result_;
        writeBoxText(result, "-1.#IND");
        result.setFocus();
        QVERIFY(result.hasFocus());
        QTest::keyClicks(&result, "12");
        QTest::keyClick(&result, Qt::Key_Backspace);
        paste(result, "99");
        QCOMPARE(result.text(), "-1.#IND");
        QTest::keyClick(&result, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(result.selectedText(), "-1.#IND");
        QTest::keyClick(&result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "-1.#IND");
    }

    // A read-only line edit hides its caret; the result box draws one.
    void resultBoxShowsItsCaret() {
        QApplication::setCursorFlashTime(0);  // a steady caret
        QLineEdit& result = *result_;
        result.clear();
        const auto caretDrawn = [&result] {
            const QImage image = result.grab().toImage();
            const int middle = image.height() / 2;
            for (int x = image.width() / 2 - 3; x <= image.width() / 2 + 3; ++x) {
                if (image.pixelColor(x, middle) == Qt::black) return true;
            }
            return false;
        };
        QVERIFY(!caretDrawn());
        result.setFocus();
        QVERIFY(caretDrawn());
        input_->setFocus();
        QVERIFY(!caretDrawn());
    }

    void writtenTextShowsFromItsStart() {
        QLineEdit& result = *wideResult_;
        writeBoxText(result, "1.797693134862e+308");
        QCOMPARE(result.text(), "1.797693134862e+308");
        QCOMPARE(result.cursorPosition(), 0);
    }

    void readingLeavesTheBoxAsItWas() {
        QTest::keyClicks(input_, "-.5");
        QCOMPARE(readBoxNumber(*input_), -0.5);
        QCOMPARE(input_->text(), "-.5");
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::NumberBoxTest)
#include "number_box_test.moc"
