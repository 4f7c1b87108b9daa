// The layout tables: consistent among themselves, and built into the main
// window as listed, each page showing only its own controls.
#include "pages/page_tables.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <set>
#include <vector>

#include "app/main_window.h"
#include "app/page_tabs.h"
#include "calculation_test.h"
#include "controls/number_boxes.h"
#include "page_driver.h"
#include "pages/bottom_panel.h"
#include "pages/budget_page.h"
#include "pages/conformity_page.h"

namespace tessaril {

namespace {

// Every table: the pages, then the controls outside them.
std::vector<std::span<const ControlRow>> allTables() {
    std::vector<std::span<const ControlRow>> tables;
    for (const PageTable* page : calculationPages()) tables.push_back(page->rows);
    tables.push_back(bottom_panel::table());
    return tables;
}

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename Row>
const Row* rowAs(const ControlRow& row) {
    // std::get_if gives null when the row holds another kind of control, which is how the tests
    // below pick out one kind of row.
    return std::get_if<Row>(&row);
}

// The boxes of a box table, which it makes itself: rows of their own, not of the page's table.
std::vector<const RowBase*> boxesOf(const ControlRow& row) {
    // The list is empty for any row that is not a box table, so callers can always append the
    // row's own name after it.
    std::vector<const RowBase*> boxes;
    if (const auto* table = rowAs<BoxTableRow>(row)) {
        for (const InputBoxRow& box : table->inputs) boxes.push_back(&box);
        for (const ResultBoxRow& box : table->results) boxes.push_back(&box);
    }
    return boxes;
}

}  // namespace

class PageTablesTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    std::unique_ptr<PageDriver> driver_;

private slots:
    void initTestCase() { driver_ = std::make_unique<PageDriver>(); }
    void cleanupTestCase() { driver_.reset(); }

    void namesAreUniqueAcrossTables() {
        QSet<QString> names;
        for (const auto& table : allTables()) {
            for (const ControlRow& row : table) {
                std::vector<const RowBase*> named = boxesOf(row);
                // The table row's own name is checked along with its boxes, so a box may not reuse
                // its table's name either.
                named.push_back(&rowBase(row));
                for (const RowBase* base : named) {
                    // One set spans every page and the bottom panel, since findChild on the window
                    // searches all of them together.
                    QVERIFY2(!names.contains(text(base->name)), base->name);
                    names.insert(text(base->name));
                }
            }
        }
    }

    void parentsAreEarlierGroupBoxesOfTheTable() {
        for (const auto& table : allTables()) {
            QSet<QString> groupBoxes;
            for (const ControlRow& row : table) {
                const RowBase& base = rowBase(row);
                if (base.parent != nullptr) {
                    // The set holds only group boxes already passed, so a parent listed later in
                    // the table, or in another table, fails.
                    QVERIFY2(groupBoxes.contains(text(base.parent)), base.name);
                }
                if (rowAs<GroupBoxRow>(row) != nullptr) groupBoxes.insert(text(base.name));
            }
        }
    }

    // The page's focusable controls and the bottom panel's, each once, and nothing else.
    void focusOrderHoldsEveryFocusableControl_data() {
        QTest::addColumn<int>("page");
        // There is one data row per calculation page, named by its tab text.
        for (int page = 0; page < int(calculationPages().size()); ++page) {
            QTest::newRow(calculationPages()[std::size_t(page)]->tabText) << page;
        }
    }
    void focusOrderHoldsEveryFocusableControl() {
        QFETCH(int, page);
        const PageTable& table = *calculationPages()[std::size_t(page)];
        QSet<QString> focusable;
        QSet<QString> named;
        // The bottom panel's controls belong in every page's focus order, so its rows are gathered
        // together with the page's.
        for (const auto rows : {table.rows, bottom_panel::table()}) {
            for (const ControlRow& row : rows) {
                named.insert(text(rowBase(row).name));
                if (takesFocus(row)) focusable.insert(text(rowBase(row).name));
                // Boxes inside a box table count as focusable, whatever takesFocus says of the
                // table row itself.
                for (const RowBase* box : boxesOf(row)) {
                    named.insert(text(box->name));
                    focusable.insert(text(box->name));
                }
            }
        }
        QSet<QString> ordered;
        for (const char* name : table.focusOrder) {
            // Each focus-order name must belong to this page or to the bottom panel, and may
            // appear only once.
            QVERIFY2(named.contains(text(name)), name);
            QVERIFY2(!ordered.contains(text(name)), name);
            ordered.insert(text(name));
        }
        // Equal sets mean no focusable control is left out of the order and nothing that can't
        // take focus is in it.
        QCOMPARE(ordered, focusable);
    }

    // Only the 计算 buttons, the judgement's 判定 and the budget's two have a
    // handler on the pages, each a different one.
    void everyButtonHasItsOwnHandler() {
        std::set<ClickHandler> handlers;
        for (const PageTable* page : calculationPages()) {
            for (const ControlRow& row : page->rows) {
                const auto* button = rowAs<ButtonRow>(row);
                if (button == nullptr) continue;
                QVERIFY2(button->onClick != nullptr, button->name);
                // Captions other than 计算 are allowed only for the conformity page's 判定 and for any
                // button on the budget page.
                QVERIFY2(text(button->caption) == QStringLiteral("计算") ||
                             (page == &conformity_page::page() &&
                              text(button->caption) == QStringLiteral("判定")) ||
                             page == &budget_page::page(),
                         button->name);
                // insert returns false for a handler already seen, so two buttons sharing one
                // handler fail here.
                QVERIFY2(handlers.insert(button->onClick).second, button->name);
            }
        }
        // Since every insert had to succeed, this also fixes the number of button rows across the
        // pages at twelve.
        QCOMPARE(handlers.size(), std::size_t{12});
    }

    void boxesAreNamedForScreenReaders() {
        // The counts include boxes inside box tables, so adding or removing a box anywhere on the
        // pages changes the totals below.
        int inputBoxes = 0;
        int resultBoxes = 0;
        for (const PageTable* page : calculationPages()) {
            for (const ControlRow& row : page->rows) {
                if (const auto* box = rowAs<InputBoxRow>(row)) {
                    // An empty accessible name would leave the box unnamed to a screen reader, so
                    // its first character must not be the terminator.
                    QVERIFY2(*box->accessibleName != '\0', box->name);
                    ++inputBoxes;
                }
                if (const auto* box = rowAs<ResultBoxRow>(row)) {
                    QVERIFY2(*box->accessibleName != '\0', box->name);
                    ++resultBoxes;
                }
                if (const auto* table = rowAs<BoxTableRow>(row)) {
                    for (const InputBoxRow& box : table->inputs) {
                        QVERIFY2(*box.accessibleName != '\0', box.name);
                        ++inputBoxes;
                    }
                    for (const ResultBoxRow& box : table->results) {
                        QVERIFY2(*box.accessibleName != '\0', box.name);
                        ++resultBoxes;
                    }
                }
            }
        }
        // The five calculation pages' 33 and 13, the judgement's 7 and 13,
        // and the budget's y and 20 rows of 6 inputs, its 7 figures and 20
        // rows of 3 computed cells.
        QCOMPARE(inputBoxes, 40 + 1 + 120);
        QCOMPARE(resultBoxes, 26 + 7 + 60);
    }

    void pagesAreBuiltAsListed_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tabText");
        QTest::newRow("page 0") << 0 << "测量重复性";
        QTest::newRow("page 1") << 1 << "示值误差";
        QTest::newRow("page 2") << 2 << "零点/量程飘移";
        QTest::newRow("page 3") << 3 << "平均值计算";
        QTest::newRow("page 4") << 4 << "常用函数计算";
        QTest::newRow("page 5") << 5 << "符合性判定";
        QTest::newRow("page 6") << 6 << "不确定度评定";
    }
    void pagesAreBuiltAsListed() {
        QFETCH(int, index);
        QFETCH(QString, tabText);
        // The table's tab text and the tab bar's text at the same index must both equal the data
        // row's, which ties the table order to the tab order.
        const auto pages = calculationPages();
        QCOMPARE(text(pages[std::size_t(index)]->tabText), tabText);

        driver_->openPage(index);
        QCOMPARE(driver_->tabBar().tabText(index), tabText);

        const MainWindow& window = driver_->window();
        for (std::size_t other = 0; other < pages.size(); ++other) {
            for (const ControlRow& row : pages[other]->rows) {
                const char* name = rowBase(row).name;
                const auto* widget = window.findChild<QWidget*>(text(name));
                // A missing control passes only if the tab widget reports its page as not built; a
                // built page must have every row's control.
                if (widget == nullptr) {
                    // Only a page not shown yet lacks its controls.
                    QVERIFY2(!window.tabs().isBuilt(int(other)), name);
                    continue;
                }
                // Controls on the open page must be visible, and those on every other built page
                // hidden.
                QVERIFY2(widget->isVisible() == (int(other) == index), name);
            }
        }

        for (const ControlRow& row : pages[std::size_t(index)]->rows) {
            const RowBase& base = rowBase(row);
            // No null check is needed here, because the loop above already failed the test if a
            // control of the open, built page was missing.
            const auto& widget = *window.findChild<QWidget*>(text(base.name));
            if (base.parent != nullptr) {
                // The widget's parent must be the group box named in the row, so the geometry
                // compared below is in that group box's coordinates.
                QCOMPARE(widget.parentWidget()->objectName(), text(base.parent));
            }
            const Rect& place = base.place;
            QCOMPARE(widget.geometry(), QRect(place.left, place.top, place.width, place.height));
            if (const auto* box = rowAs<InputBoxRow>(row)) {
                // Input rows must become InputBox widgets, and result rows ResultBox widgets, each
                // carrying the table's accessible name.
                QVERIFY2(qobject_cast<const InputBox*>(&widget) != nullptr, box->name);
                QCOMPARE(widget.accessibleName(), text(box->accessibleName));
            }
            if (const auto* box = rowAs<ResultBoxRow>(row)) {
                QVERIFY2(qobject_cast<const ResultBox*>(&widget) != nullptr, box->name);
                // Result boxes must be read-only, so their text changes only when the program
                // writes a result.
                QVERIFY(qobject_cast<const QLineEdit*>(&widget)->isReadOnly());
                QCOMPARE(widget.accessibleName(), text(box->accessibleName));
            }
            if (const auto* button = rowAs<ButtonRow>(row)) {
                QCOMPARE(qobject_cast<const QAbstractButton*>(&widget)->text(),
                         text(button->caption));
            }
        }
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::PageTablesTest)
#include "page_tables_test.moc"
