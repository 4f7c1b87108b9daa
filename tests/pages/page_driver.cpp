/*
 * Drives the window under test: it owns one main window, finds controls by the object name held in
 * a RowBase, and acts on them with QtTest mouse and key events. A missing control or tab bar ends
 * the run, while checks report through QtTest macros. Those macros return only from the helper
 * that hits them, so checkComputation reads QTest::currentTestFailed after each check before going
 * on. Most actions look controls up afresh on each call rather than keeping pointers.
 */
#include "page_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "app/main_window.h"

namespace tessaril {

namespace {

// A missing control makes every later step meaningless, so it ends the run.
template <typename Widget>
Widget& childNamed(const QWidget& root, const char* name) {
    auto* child = root.findChild<Widget*>(QString::fromUtf8(name));
    // qFatal does not return, so callers may use the reference without a null check.
    if (child == nullptr) qFatal("no control named %s", name);
    return *child;
}

}  // namespace

PageDriver::PageDriver() : window_(std::make_unique<MainWindow>()) {}

PageDriver::~PageDriver() = default;

void PageDriver::openPage(int index) {
    window_->show();
    // The window must be exposed before a click can land on the tab bar.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTabBar& tabs = tabBar();
    // On failure this returns before tabRect is asked for a tab that doesn't exist.
    QVERIFY(index < tabs.count());
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    QCOMPARE(tabs.currentIndex(), index);
}

QLineEdit& PageDriver::box(const RowBase& row) const {
    return childNamed<QLineEdit>(*window_, row.name);
}

QAbstractButton& PageDriver::button(const RowBase& row) const {
    return childNamed<QAbstractButton>(*window_, row.name);
}

QTabBar& PageDriver::tabBar() const {
    auto* tabs = window_->findChild<QTabBar*>();
    if (tabs == nullptr) qFatal("the window has no tab bar");
    return *tabs;
}

void PageDriver::type(const BoxList& boxes, const QStringList& texts) const {
    // Clearing first means text left from an earlier row is not appended to.
    clear(boxes);
    for (qsizetype i = 0; i < texts.size() && i < qsizetype(boxes.size()); ++i) {
        // Keys go one at a time through the box's own key handling, so any input filter applies.
        // The loop stops when either texts or boxes runs out.
        QTest::keyClicks(&box(boxes[std::size_t(i)]), texts[i]);
    }
}

void PageDriver::clear(const BoxList& boxes) const {
    for (const RowBase& row : boxes) box(row).clear();
}

QStringList PageDriver::texts(const BoxList& boxes) const {
    QStringList result;
    for (const RowBase& row : boxes) result << box(row).text();
    return result;
}

void PageDriver::press(const RowBase& buttonRow) const {
    QTest::mouseClick(&button(buttonRow), Qt::LeftButton);
}

void PageDriver::paste(const RowBase& into, const QString& text) const {
    QApplication::clipboard()->setText(text);
    QLineEdit& pasted = box(into);
    pasted.setFocus();
    QTest::keyClick(&pasted, Qt::Key_V, Qt::ControlModifier);
}

void PageDriver::checkTexts(const BoxList& boxes, const QStringList& expected) const {
    // A size mismatch stops the check before expected is indexed past its end.
    QCOMPARE(qsizetype(boxes.size()), expected.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QLineEdit& shown = box(boxes[i]);
        const QString& want = expected[qsizetype(i)];
        if (shown.text() != want) {
            QFAIL(qPrintable(
                QStringLiteral("%1 (%2): got %3, want %4")
                    .arg(shown.objectName(), shown.accessibleName(), shown.text(), want)));
        }
    }
}

void PageDriver::checkComputation(const BoxList& inputs, const QStringList& inputTexts,
                                  const RowBase& buttonRow, const BoxList& results,
                                  const QStringList& expected) const {
    type(inputs, inputTexts);
    // type leaves boxes past the end of inputTexts empty, so the expected inputs are padded with
    // empty strings up to the box count that checkTexts requires.
    QStringList typed = inputTexts;
    while (typed.size() < qsizetype(inputs.size())) typed << QString();
    checkTexts(inputs, typed);  // every typed key got through the input filter
    // QCOMPARE and QFAIL inside checkTexts return only from it, so the failure is tested here to
    // stop before pressing.
    if (QTest::currentTestFailed()) return;

    // Emptying the results first keeps a result left by an earlier row from passing the check.
    clear(results);
    press(buttonRow);
    checkTexts(results, expected);
    if (QTest::currentTestFailed()) return;
    // Nothing from the first press is used by the second.
    press(buttonRow);
    checkTexts(results, expected);
    if (QTest::currentTestFailed()) return;
    checkTexts(inputs, typed);  // reading a box leaves it as it was
}

}  // namespace tessaril
