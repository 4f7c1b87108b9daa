// The program belongs to its desktop entry, and the toolkit's own texts are
// Chinese, in the window's font: a number box's right-click menu, opened as a
// user opens it.
#include "app/desktop_integration.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/main_window.h"
#include "calculation_test.h"
#include "controls/look.h"
#include "pages/repeatability_page.h"

namespace tessaril {

// Runs each case against a full MainWindow, after the desktop integration has been applied once.
class DesktopIntegrationTest : public testing::CalculationTest {
    Q_OBJECT

private slots:
    // Runs once before every test function, so both tests see the application after
    // integrateWithDesktop has changed it.
    void initTestCase() { integrateWithDesktop(*qApp); }

    void windowBelongsToTheDesktopEntry() {
        // TESSARIL_APP_ID is a macro defined outside this file. The test only checks that the name
        // given to the desktop equals it.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TESSARIL_APP_ID));
    }

    // Covers the two kinds of number box, because a result box offers fewer of Qt's editing
    // actions.
    void rightClickMenuOfANumberBoxIsChineseInTheWindowsFont_data() {
        QTest::addColumn<bool>("result");
        QTest::newRow("input box") << false;
        QTest::newRow("result box") << true;
    }
    void rightClickMenuOfANumberBoxIsChineseInTheWindowsFont() {
        QFETCH(bool, result);
        MainWindow window;
        // The window lives on the stack, so a close must not also delete it.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The two rows are of different kinds. Casting both to RowBase gives the conditional one
        // type, and the name is read from that.
        const RowBase& row = result ? static_cast<const RowBase&>(repeatability_page::kMeanBox)
                                    : repeatability_page::kReadingBoxes[0];
        auto* box = window.findChild<QLineEdit*>(QString::fromUtf8(row.name));
        QVERIFY(box != nullptr);
        box->setText(QStringLiteral("12.5"));

        const QPoint at = box->rect().center();
        // A mouse-reason event at the box's centre, with the matching global position, is what a
        // real right-click delivers.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &rightClick);
        QMenu* menu = nullptr;
        // sendEvent returns before the menu is up, so the test polls until the menu becomes the
        // active popup.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);

        QCOMPARE(menu->font(), guiFont());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // The text before the tab; the shortcut follows it.
            if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
        }
        // Closed before the compare, so a failing row leaves no popup open for the next row.
        menu->close();
        // Qt's own actions, then the window's.
        const QStringList expected =
            result ? QStringList{"复制(&C)", "全选", "复制本页数据"}
                   : QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)",
                                 "粘贴(&P)", "删除",     "全选",     "复制本页数据"};
        // A result box offers only copy and select-all from Qt; an input box also offers the
        // editing actions. Both end with the window's own action.
        QCOMPARE(texts, expected);
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::DesktopIntegrationTest)
#include "desktop_integration_test.moc"
