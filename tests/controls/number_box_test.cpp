// The number boxes: what typing lets through, pastes and drops, very long pastes, and
// the read-only result boxes.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "calculation_test.h"
#include "controls/number_boxes.h"
#include "core/float_state.h"

namespace tessaril {

// Qt Test runs initTestCase once, then init before each test function and before each data row, so
// every test starts with an empty, focused input box. The two result boxes are not reset between
// tests and keep whatever text they were last given.
class NumberBoxTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    // An input box and two result boxes, one of them as wide as the power
    // calculator's, in a shown window of their own.
    std::unique_ptr<QWidget> window_;
    // The three boxes are children of window_, so Qt deletes them when window_ is reset in
    // cleanupTestCase. These pointers are valid only between initTestCase and cleanupTestCase.
    InputBox* input_ = nullptr;
    ResultBox* result_ = nullptr;
    // This box is 160 pixels wide, against 112 for the other two, so a long written number can be
    // checked against a wider box.
    ResultBox* wideResult_ = nullptr;

    // Ctrl+V into the box, as the user pastes.
    static void paste(QLineEdit& into, const QString& text) {
        // Setting the clipboard replaces whatever an earlier test left there, so tests that check
        // the clipboard afterwards set or overwrite it themselves first.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&into, Qt::Key_V, Qt::ControlModifier);
    }

    // Opens the box's context menu and triggers the line edit's own action
    // whose text (without its shortcut) is given; false when there is none.
    static bool triggerMenuAction(QLineEdit& box, const QString& text) {
        // A keyboard-reason context menu event at the box's centre makes the line edit build and
        // show its standard menu. The lookup below expects that menu to be the active popup once
        // sendEvent returns; if it is not, the helper returns false.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, box.rect().center(),
                                box.mapToGlobal(box.rect().center()));
        QApplication::sendEvent(&box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return false;
        const auto actions = menu->actions();
        const auto found = std::ranges::find_if(actions, [&text](const QAction* action) {
            // Action texts carry their shortcut after a tab, e.g. "&Undo\tCtrl+Z" becomes "&Undo".
            // The mnemonic ampersand stays, so callers pass the translated "&Undo" or "&Paste".
            return action->text().section('\t', 0, 0) == text;
        });
        if (found != actions.end()) (*found)->trigger();
        // The menu is closed whether or not the action was found, so no open popup takes the keys
        // meant for later steps.
        menu->close();
        return found != actions.end();
    }

private slots:
    // Waiting for the window to become active makes sure that focus and the synthetic key events
    // reach the boxes. Without it, keyClicks could go nowhere.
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
    // Clearing and refocusing input_ here is what lets every data row below assume an empty box
    // with the caret at position 0.
    void init() {
        input_->clear();
        input_->setFocus();
    }

    // Each row gives the characters typed, the modifiers held on every key and the text expected.
    // For example, "1e5abcXYZ" leaves "15", because typed letters go, even the exponent e.
    void typing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("shown");
        const Qt::KeyboardModifiers none;
        QTest::newRow("digits") << "0123456789" << none << "0123456789";
        // Only characters are filtered, not their order or count: signs and points pass wherever
        // they fall, so "--1.2.3" stays as typed.
        QTest::newRow("signs and points in any order") << "--1.2.3" << none << "--1.2.3";
        QTest::newRow("letters dropped") << "1e5abcXYZ" << none << "15";
        QTest::newRow("plus, comma and space dropped") << "+1,234 5" << none << "12345";
        QTest::newRow("other symbols dropped") << "1/2*3=#%()" << none << "123";
        // Keys held with modifiers go through the same filter; Qt itself types
        // nothing while Ctrl or Ctrl+Shift alone is held.
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("keypad digits, point and minus") << "-10.2" << keypad << "-10.2";
        QTest::newRow("keypad operators dropped") << "10.2+*/" << keypad << "10.2";
        QTest::newRow("Ctrl with the keypad: digits type, operators dropped")
            << "10.2+*/" << (ctrl | keypad) << "10.2";
        QTest::newRow("Ctrl+Shift with the keypad")
            << "1+2*3/4" << (ctrl | Qt::ShiftModifier | keypad) << "1234";
        QTest::newRow("Ctrl") << "1+2" << ctrl << "";
        QTest::newRow("Ctrl+Shift") << "1+2" << (ctrl | Qt::ShiftModifier) << "";
        // The filter judges the character and not the modifier, so Shift drops "+", "*", "(" and
        // ")" but the digits still arrive.
        QTest::newRow("Shift") << "1+2*(3)" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "123";
        QTest::newRow("Alt") << "1+2=3a," << Qt::KeyboardModifiers(Qt::AltModifier) << "123";
        // Unlike Ctrl alone, whose row expects nothing, this row expects Ctrl with Alt to type the
        // digits "123" and still drop the symbols.
        QTest::newRow("AltGr, as Ctrl+Alt") << "1+2@3#" << (ctrl | Qt::AltModifier) << "123";
        QTest::newRow("Meta") << "1+2/3" << Qt::KeyboardModifiers(Qt::MetaModifier) << "123";
        QTest::newRow("every modifier at once")
            << "1+2*3/4" << (ctrl | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier | keypad)
            << "1234";
    }
    // keyClicks sends a press and release for each character of typed, each carrying the row's
    // modifiers.
    void typing() {
        QFETCH(QString, typed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, shown);
        QTest::keyClicks(input_, typed, modifiers);
        QCOMPARE(input_->text(), shown);
    }

    // A reading typed plainly, then keys held with every combination of
    // modifiers: none of them adds a character outside decimals.
    void chordsAddNothingOutsideDecimals_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const std::pair<Qt::KeyboardModifier, const char*> kinds[] = {
            {Qt::ControlModifier, "Ctrl"},
            {Qt::AltModifier, "Alt"},
            {Qt::ShiftModifier, "Shift"},
            {Qt::MetaModifier, "Meta"},
            {Qt::KeypadModifier, "keypad"}};
        // Counting from 1 skips the empty set, which the typing rows already cover. Bit kind of
        // combination selects kinds[kind]; for example, 5 (binary 00101) gives Ctrl and Shift,
        // named "Ctrl+Shift".
        for (unsigned combination = 1; combination < 1U << std::size(kinds); ++combination) {
            Qt::KeyboardModifiers modifiers;
            QStringList names;
            for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
                // Shift binds tighter than &, so this tests bit kind of combination.
                if ((combination >> kind & 1U) == 0) continue;
                modifiers |= kinds[kind].first;
                names << kinds[kind].second;
            }
            QTest::newRow(qPrintable(names.join('+'))) << modifiers;
        }
    }
    // The plain "10.2" is the baseline; every chord sent after it must leave exactly that text.
    void chordsAddNothingOutsideDecimals() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QTest::keyClicks(input_, "10.2");
        // Characters whose chords edit nothing, with their own key codes.
        for (const char c : std::string_view("+*/=,;%() eE")) QTest::keyClick(input_, c, modifiers);
        // Characters beyond ASCII, formatting characters among them, which
        // Qt's line edit would take even with Ctrl+Shift held.
        for (const QString& text :
             {QStringLiteral("中"), QStringLiteral("５"), QStringLiteral("\u200C"),
              QStringLiteral("\u200E"), QStringLiteral("\u00AD"), QStringLiteral("\U0001F600")}) {
            // Key_unknown with explicit text reaches the box with no key code, so only the
            // character filter can stop it.
            QTest::sendKeyEvent(QTest::Click, input_, Qt::Key_unknown, text, modifiers);
        }
        QCOMPARE(input_->text(), "10.2");
    }

    // Qt's standard editing shortcuts act on the box as on any line edit,
    // starting from "12.5" typed, the caret at its end and "7" on the
    // clipboard.
    void shortcutsStillAct_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("clipboard");
        // Multi-chord sequences such as "Ctrl+A, Ctrl+C" are sent chord by chord. Each row starts
        // from "12.5" with "7" on the clipboard, so the third column shows whether copy or cut
        // replaced it.
        QTest::newRow("paste, Ctrl+V") << QKeySequence("Ctrl+V") << "12.57"
                                       << "7";
        QTest::newRow("paste, Shift+Insert") << QKeySequence("Shift+Ins") << "12.57"
                                             << "7";
        QTest::newRow("copy, Ctrl+C") << QKeySequence("Ctrl+A, Ctrl+C") << "12.5"
                                      << "12.5";
        QTest::newRow("copy, Ctrl+Insert") << QKeySequence("Ctrl+A, Ctrl+Ins") << "12.5"
                                           << "12.5";
        QTest::newRow("cut, Ctrl+X") << QKeySequence("Ctrl+A, Ctrl+X") << ""
                                     << "12.5";
        QTest::newRow("cut, Shift+Delete") << QKeySequence("Ctrl+A, Shift+Del") << ""
                                           << "12.5";
        // A typed digit replaces the whole selection, and the clipboard keeps its "7".
        QTest::newRow("select all, then type") << QKeySequence("Ctrl+A, 3") << "3"
                                               << "7";
        // Undo takes back only the pasted "7" and leaves the typed "12.5".
        QTest::newRow("undo, Ctrl+Z") << QKeySequence("Ctrl+V, Ctrl+Z") << "12.5"
                                      << "7";
        QTest::newRow("redo, Ctrl+Shift+Z")
            << QKeySequence("Ctrl+V, Ctrl+Z, Ctrl+Shift+Z") << "12.57"
            << "7";
        // The row expects the word before the caret to stop at the point, so only "5" goes and
        // "12." is left.
        QTest::newRow("delete the word before, Ctrl+Backspace")
            << QKeySequence("Ctrl+Backspace") << "12."
            << "7";
        // Selecting the same word and cutting it puts "5" on the clipboard in place of "7".
        QTest::newRow("select the word before, Ctrl+Shift+Left, and cut")
            << QKeySequence("Ctrl+Shift+Left, Ctrl+X") << "12."
            << "5";
    }
    // The clipboard is set after typing, so the typing cannot touch it and every row begins with
    // "7" there.
    void shortcutsStillAct() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, shown);
        QFETCH(QString, clipboard);
        QTest::keyClicks(input_, "12.5");
        QApplication::clipboard()->setText("7");
        QTest::keySequence(input_, keys);
        QCOMPARE(input_->text(), shown);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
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
        // These rows build a lone surrogate from a QChar because C++ does not allow a surrogate
        // code point in a universal character name.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00));
    }
    // The box starts as "5", and each character is sent three ways: as one unreleased key press,
    // as one click per UTF-16 unit, and inside an input method commit. Only the commit's "5" may
    // survive, giving "55". For the emoji, the per-unit clicks deliver each half of its surrogate
    // pair alone.
    void typedCharactersOutsideDecimalsAreDropped() {
        QFETCH(QString, character);
        QTest::keyClicks(input_, "5");
        // As one key press, as the window system sends it.
        QTest::sendKeyEvent(QTest::Press, input_, Qt::Key_unknown, character, {});
        // One UTF-16 unit per key press.
        for (const QChar unit : character) {
            // Splitting the character into UTF-16 units makes the emoji arrive as a lone high
            // surrogate and then a lone low surrogate.
            QTest::sendKeyEvent(QTest::Click, input_, Qt::Key_unknown, QString(unit), {});
        }
        // As an input method's commit, with digits around it.
        QInputMethodEvent commit;
        // The commit wraps the character around a digit, so the filter must remove characters from
        // within committed text and keep the digit.
        commit.setCommitString(character + "5" + character);
        QApplication::sendEvent(input_, &commit);
        QCOMPARE(input_->text(), "55");
    }

    // Committed text is filtered character by character, as typing is. The full-width two, the
    // soft hyphen, the letter e and the emoji go; the digits, the point and the minus stay, giving
    // "1.5-3".
    void inputMethodCommitKeepsItsDecimalCharacters() {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1２.\u00AD5e-3😀"));
        QApplication::sendEvent(input_, &commit);
        QCOMPARE(input_->text(), "1.5-3");
    }

    // Trace: "123", then Backspace, gives "12". Left puts the caret before "2", and Delete removes
    // it, giving "1". "34" gives "134"; Home, Right and "." give "1.34". Cut empties the box, two
    // pastes give "1.341.34", typing over a full selection gives "7", and one undo restores
    // "1.341.34".
    void controlKeysStillWork() {
        QLineEdit& input = *input_;
        QTest::keyClicks(&input, "123");
        QTest::keyClick(&input, Qt::Key_Backspace);
        QCOMPARE(input.text(), "12");
        QTest::keyClick(&input, Qt::Key_Left);
        // The Delete key sends the character 127.
        QTest::sendKeyEvent(QTest::Click, &input, Qt::Key_Delete, QString(QChar(127)), {});
        // The Delete key event carries character 127, a control character, which must reach the
        // line edit rather than be filtered out.
        QCOMPARE(input.text(), "1");
        QTest::keyClicks(&input, "34");
        QTest::keyClick(&input, Qt::Key_Home);
        QTest::keyClick(&input, Qt::Key_Right);
        QTest::keyClicks(&input, ".");
        QCOMPARE(input.text(), "1.34");
        QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&input, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(input.text(), "");
        // The clipboard holds "1.34" from the cut just above.
        QTest::keyClick(&input, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&input, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input.text(), "1.341.34");
        QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&input, "7");
        QCOMPARE(input.text(), "7");
        QTest::keyClick(&input, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(input.text(), "1.341.34");
    }

    // Pasting skips the typing filter, so the letter e survives here although typed letters are
    // dropped. The box reads "1e5" as 100000.
    void pastedTextIsNotFiltered() {
        paste(*input_, "1e5");
        QCOMPARE(input_->text(), "1e5");
        QCOMPARE(readBoxNumber(*input_), 100000.0);
    }

    // Characters that show nothing, as text copied from web pages, PDFs and
    // word processors brings them, go; the box reads the number it shows.
    void pastedOrDroppedInvisibleCharactersAreDropped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("number");
        // fromUcs4 with length 1 writes one UTF-16 unit, or a surrogate pair for code points above
        // U+FFFF, such as U+E0041. Each character is placed between "1" and "5", so every listed
        // row expects "15" and the number 15.
        const auto between = [](char32_t c) { return "1" + QString::fromUcs4(&c, 1) + "5"; };
        for (const auto& [name, code] : std::initializer_list<std::pair<const char*, char32_t>>{
                 {"zero-width space", 0x200B},
                 {"zero-width non-joiner", 0x200C},
                 {"zero-width joiner", 0x200D},
                 {"left-to-right mark", 0x200E},
                 {"right-to-left mark", 0x200F},
                 {"left-to-right embedding", 0x202A},
                 {"right-to-left override", 0x202E},
                 {"first strong isolate", 0x2068},
                 {"word joiner", 0x2060},
                 {"soft hyphen", 0x00AD},
                 {"byte-order mark", 0xFEFF},
                 {"arabic letter mark", 0x061C},
                 {"tag letter (outside the BMP)", 0xE0041},
                 // Default-ignorable characters that are not format characters.
                 {"combining grapheme joiner", 0x034F},
                 {"Hangul choseong filler", 0x115F},
                 {"Hangul jungseong filler", 0x1160},
                 {"Khmer inherent vowel aq", 0x17B4},
                 {"Khmer inherent vowel aa", 0x17B5},
                 {"Mongolian free variation selector one", 0x180B},
                 {"Mongolian vowel separator", 0x180E},
                 {"Mongolian free variation selector four", 0x180F},
                 {"invisible plus", 0x2064},
                 {"reserved 2065", 0x2065},
                 {"Hangul filler", 0x3164},
                 {"variation selector 1", 0xFE00},
                 {"variation selector 16", 0xFE0F},
                 {"half-width Hangul filler", 0xFFA0},
                 {"reserved FFF0", 0xFFF0},
                 {"reserved FFF8", 0xFFF8},
                 {"shorthand letter overlap (outside the BMP)", 0x1BCA0},
                 {"shorthand format up step (outside the BMP)", 0x1BCA3},
                 {"musical symbol begin beam (outside the BMP)", 0x1D173},
                 {"musical symbol end phrase (outside the BMP)", 0x1D17A},
                 {"reserved E0000 (outside the BMP)", 0xE0000},
                 {"variation selector 17 (outside the BMP)", 0xE0100},
                 {"variation selector 256 (outside the BMP)", 0xE01EF},
                 {"last reserved ignorable (outside the BMP)", 0xE0FFF}}) {
            // Every listed character is expected to vanish completely, leaving only the two digits
            // around it.
            QTest::newRow(name) << between(code) << "15" << 15.0;
        }
        QTest::newRow("digit with a variation selector")
            << QString::fromUtf16(u"1\uFE0F5\U000E0100") << "15" << 15.0;
        // Removing the leading mark leaves the minus first, so the text reads as -5.
        QTest::newRow("mark before a minus") << QString::fromUtf16(u"\u200E-5") << "-5" << -5.0;
        QTest::newRow("soft hyphen in 50") << QString::fromUtf16(u"5\u00AD0") << "50" << 50.0;
        // Only invisible characters go; the letter e stays, and "12e3" reads as 12000.
        QTest::newRow("several, and visible letters kept")
            << QString::fromUtf16(u"\uFEFF1\u200B2e\u200D3\u2060") << "12e3" << 12000.0;
        // Only U+034F, U+3164 and U+FE00 are removed. The ordinary space, the ideographic space,
        // the full-width one and the letter x all stay as shown, and the row expects the number 1.
        QTest::newRow("spaces, full-width digits and letters kept")
            << QString::fromUtf16(u"\u034F１\u3164 2\u3000x\uFE00") << "１ 2\u3000x" << 1.0;
    }
    // The same text goes through a paste and then a drop. For the drop, only the shown text is
    // compared.
    void pastedOrDroppedInvisibleCharactersAreDropped() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(double, number);
        paste(*input_, text);
        QCOMPARE(input_->text(), shown);
        QCOMPARE(readBoxNumber(*input_), number);

        // The box is cleared so the drop does not add to the text the paste left behind.
        input_->clear();
        QMimeData dragged;
        dragged.setText(text);
        // A drop lands where a drag has entered.
        const QPoint centre = input_->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input_, &enter);
        // The drop uses the same point and copy action as the enter event before it.
        QDropEvent drop(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input_, &drop);
        QCOMPARE(input_->text(), shown);
    }

    // A paste that lost invisible characters is one edit like any paste: Ctrl+Z
    // takes back just that paste, also from the menu, and Ctrl+Shift+Z brings
    // it back.
    void pasteThatLostInvisibleCharactersIsUndone_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("fromMenu");
        // Every pasted string reduces to "34", so after the typed "12" the box must read "1234".
        // Only the last row undoes through the context menu.
        QTest::newRow("variation selectors") << QString::fromUtf16(u"3\uFE0F4\uFE0E") << false;
        QTest::newRow("grapheme joiner and filler")
            << QString::fromUtf16(u"\u034F34\u3164") << false;
        QTest::newRow("outside the BMP") << QString::fromUtf16(u"\U000E01003\U0001D1734") << false;
        QTest::newRow("format characters") << QString::fromUtf16(u"\u200B3\u200E4\uFEFF") << false;
        QTest::newRow("from the menu") << QString::fromUtf16(u"3\u180E4\uFE0F") << true;
    }
    // Trace: "12" is typed, the paste gives "1234", and "5" gives "12345". The first undo removes
    // "5", the second removes the whole paste and leaves "12", and redo restores "1234". The caret
    // must be at 4, so a typed "6" gives "12346".
    void pasteThatLostInvisibleCharactersIsUndone() {
        QFETCH(QString, pasted);
        QFETCH(bool, fromMenu);
        QTest::keyClicks(input_, "12");
        paste(*input_, pasted);
        QCOMPARE(input_->text(), "1234");
        QTest::keyClicks(input_, "5");
        QCOMPARE(input_->text(), "12345");
        // The typing after the paste goes first, then the paste alone.
        QTest::keySequence(input_, QKeySequence::Undo);
        QCOMPARE(input_->text(), "1234");
        if (fromMenu) {
            // QLineEdit's own translation context is used, so the text matches its standard menu
            // entry in any language. A missing entry fails the test rather than skipping the undo.
            QVERIFY(triggerMenuAction(*input_, QLineEdit::tr("&Undo")));
        } else {
            QTest::keySequence(input_, QKeySequence::Undo);
        }
        QCOMPARE(input_->text(), "12");
        QTest::keySequence(input_, QKeySequence("Ctrl+Shift+Z"));
        QCOMPARE(input_->text(), "1234");
        // The line edit's redo may leave the caret past the end, where the next
        // character typed would bring spaces with it.
        QCOMPARE(input_->cursorPosition(), 4);
        QTest::keyClicks(input_, "6");
        QCOMPARE(input_->text(), "12346");
    }

    // The menu's paste drops them too.
    void menuPasteDropsInvisibleCharacters() {
        // The clipboard holds a combining grapheme joiner and a variation selector outside the
        // BMP, which is a surrogate pair, between and after the digits.
        QApplication::clipboard()->setText(QString::fromUtf16(u"1\u034F5\U000E0100"));
        QVERIFY(triggerMenuAction(*input_, QLineEdit::tr("&Paste")));
        QCOMPARE(input_->text(), "15");
    }

    // Pasting three UTF-16 units between "1" and "2" shows only the "3". The caret must then sit
    // right after that "3", at 2, as if only the "3" had been pasted.
    void pastedInvisibleCharacterKeepsTheCaretInPlace() {
        paste(*input_, "12");
        input_->setCursorPosition(1);
        paste(*input_, QString::fromUtf16(u"\u200B3\u200B"));
        QCOMPARE(input_->text(), "132");
        QCOMPARE(input_->cursorPosition(), 2);
    }

    // Both tails are 1 << 20 characters long: "x9y8" repeated 262144 times, or that many zeros.
    void longPasteReadsAsItsNumberPrefix_data() {
        QTest::addColumn<QString>("tail");
        constexpr qsizetype kMegabyte = 1 << 20;
        QTest::newRow("letters and digits") << QString("x9y8").repeated(kMegabyte / 4);
        QTest::newRow("zeros") << QString(kMegabyte, u'0');
    }
    // The size comparison requires the box to keep all 6 + 1048576 characters of the paste, well
    // beyond QLineEdit's default maximum length of 32767.
    void longPasteReadsAsItsNumberPrefix() {
        QFETCH(QString, tail);
        const QString text = "1234.5" + tail;
        paste(*input_, text);
        QCOMPARE(input_->text().size(), text.size());
        // Both texts read as their leading 1234.5: the zero tail only adds trailing decimals, and
        // for the letter tail the number ends before the first x.
        QCOMPARE(readBoxNumber(*input_), 1234.5);
        // repaint paints immediately instead of scheduling a paint, so drawing the
        // million-character text happens within this test.
        input_->repaint();
    }

    // Typing, Backspace and paste must all leave the written text unchanged, while select-all and
    // copy still work.
    void resultBoxIsReadOnlyButSelectable() {
        QLineEdit& result = *result_;
        writeBoxText(result, "-1.#IND");
        // The read-only box must still accept keyboard focus, or the key presses below would test
        // nothing.
        result.setFocus();
        QVERIFY(result.hasFocus());
        QTest::keyClicks(&result, "12");
        QTest::keyClick(&result, Qt::Key_Backspace);
        // The paste helper puts "99" on the clipboard first, so the final clipboard check shows
        // that Ctrl+C really replaced it.
        paste(result, "99");
        QCOMPARE(result.text(), "-1.#IND");
        QTest::keyClick(&result, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(result.selectedText(), "-1.#IND");
        QTest::keyClick(&result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "-1.#IND");
    }

    // A read-only line edit hides its caret; the result box draws one.
    void resultBoxShowsItsCaret() {
        // This setting is application-wide and stays in force for the tests that follow.
        QApplication::setCursorFlashTime(0);  // a steady caret
        QLineEdit& result = *result_;
        // The box is emptied so that no text pixels fall in the strip that is sampled.
        result.clear();
        // The check renders the box and looks for a pure black pixel within 3 pixels of its
        // horizontal centre on the middle row. It therefore expects the caret of an empty box to
        // be drawn there.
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
        // Moving focus to the input box must make the result box stop drawing its caret.
        input_->setFocus();
        QVERIFY(!caretDrawn());
    }

    // The wide box must show the written text from its first character, with the caret at 0,
    // rather than scrolled to the end.
    void writtenTextShowsFromItsStart() {
        QLineEdit& result = *wideResult_;
        writeBoxText(result, "1.797693134862e+308");
        QCOMPARE(result.text(), "1.797693134862e+308");
        QCOMPARE(result.cursorPosition(), 0);
    }

    // Reading the number must not reformat the text: "-.5" reads as -0.5 and stays "-.5".
    void readingLeavesTheBoxAsItWas() {
        QTest::keyClicks(input_, "-.5");
        QCOMPARE(readBoxNumber(*input_), -0.5);
        QCOMPARE(input_->text(), "-.5");
    }
};

}  // namespace tessaril

// QTEST_MAIN creates the QApplication that the boxes and the clipboard need, then runs the private
// slots in order.
QTEST_MAIN(tessaril::NumberBoxTest)
#include "number_box_test.moc"
