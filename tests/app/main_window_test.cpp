// The main window as built from the layout tables: every control in place, the
// window's size and position, page switching, the focus cycle, Enter and
// Space on buttons, and the hyperlinks.
#include "app/main_window.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <memory>
#include <optional>
#include <string_view>

#include "app/page_tabs.h"
#include "calculation_test.h"
#include "controls/about_box.h"
#include "controls/box_table.h"
#include "controls/group_box.h"
#include "controls/hyperlink.h"
#include "controls/look.h"
#include "controls/number_boxes.h"
#include "controls/opaque_label.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/transparent_label.h"
#include "controls/zone_chart.h"
#include "pages/bottom_panel.h"
#include "pages/calculators.h"
#include "pages/conformity_page.h"
#include "pages/page_tables.h"
#include "pages/repeatability_page.h"

namespace tessaril {
namespace {

// Table 0 is the window's own; tables 1 to 6 are pages 0 to 5.
constexpr int kTableCount = 8;
// Seven pages, one per tab text in tabControlHoldsThePages. Table index t maps to page t - 1.
constexpr int kPageCount = kTableCount - 1;

// Table 0 is the bottom panel's rows. Any other index is read from calculationPages() one place
// lower.
std::span<const ControlRow> table(int index) {
    if (index == 0) return bottom_panel::table();
    return calculationPages()[std::size_t(index - 1)]->rows;
}

// Each row kind names its Widget type. The control matches when qobject_cast to that type
// succeeds, so a subclass of it matches too.
bool isOfKind(const QWidget& control, const ControlRow& row) {
    return std::visit(
        [&control](const auto& kind) {
            using Widget = typename std::decay_t<decltype(kind)>::Widget;
            return qobject_cast<const Widget*>(&control) != nullptr;
        },
        row);
}

// The text a row gives its control, and the font it asks for; kinds that keep
// a font of their own ask for none.
struct RowLook {
    // Empty by default, so kinds that carry no text are compared against displayText("").
    const char* text = "";
    std::optional<FontSpec> font;
};

// Picture boxes, zone charts and box tables give neither a text nor a font. Group boxes, about
// boxes and hyperlinks give a text only.
RowLook lookOf(const ControlRow& row) {
    struct Visitor {
        RowLook operator()(const GroupBoxRow& r) const { return {r.title, {}}; }
        RowLook operator()(const LabelRow& r) const { return {r.text, r.font}; }
        RowLook operator()(const TransparentLabelRow& r) const { return {r.text, r.look.font}; }
        RowLook operator()(const ButtonRow& r) const { return {r.caption, r.font}; }
        RowLook operator()(const InputBoxRow& r) const { return {"", r.font}; }
        RowLook operator()(const ResultBoxRow& r) const { return {"", r.font}; }
        RowLook operator()(const AboutBoxRow& r) const { return {r.text, {}}; }
        RowLook operator()(const PictureBoxRow&) const { return {}; }
        RowLook operator()(const HyperlinkRow& r) const { return {r.text, {}}; }
        RowLook operator()(const ZoneChartRow&) const { return {}; }
        RowLook operator()(const BoxTableRow&) const { return {}; }
    };
    return std::visit(Visitor{}, row);
}

// What the control shows as its text, whatever its kind.
QString shownText(const QWidget& control) {
    if (auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
    if (auto* about = qobject_cast<const QPlainTextEdit*>(&control)) return about->toPlainText();
    return {};
}

}  // namespace

// The box the page-switching test types into and reads back.
constexpr const char* kFirstBox = repeatability_page::kReadingBoxes[0].name;

// Receives what the desktop's open action is asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in order. The link test expects exactly one.
    QList<QUrl> urls;
public slots:
    // Must be a slot, because QDesktopServices calls a URL handler by its method name.
    void open(const QUrl& url) { urls << url; }
};

// init gives each test function a fresh window that is shown and active; cleanup destroys it.
class MainWindowTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;

    // Looks the control up by object name. A missing name stops the whole run with qFatal instead
    // of dereferencing null.
    template <typename Widget = QWidget>
    Widget& control(const char* name) const {
        auto* found = window_->findChild<Widget*>(QString::fromUtf8(name));
        if (found == nullptr) qFatal("no control named %s", name);
        return *found;
    }
    QString focusName() const {
        QWidget* focused = QApplication::focusWidget();
        // "(none)" gives a readable name to compare when no widget holds the focus.
        return focused == nullptr ? QStringLiteral("(none)") : focused->objectName();
    }
    void pressTab(bool forward) const {
        // When nothing has the focus, the key goes to the window, which is how Tab enters the
        // cycle from the window.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        if (forward) {
            QTest::keyClick(target, Qt::Key_Tab);
        } else {
            // Shift+Tab arrives as Key_Backtab with the Shift modifier, and is sent that way here.
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        }
    }

private slots:

    void init() {
        window_ = std::make_unique<MainWindow>();
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->show();
        // Waits until the window is active, because keyboard focus and key clicks only take effect
        // in an active window.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() { window_.reset(); }

    // One data row for each row of each table, named after the control it builds.
    void everyControlIsBuiltAsItsTableSays_data() {
        QTest::addColumn<int>("tableIndex");
        QTest::addColumn<int>("rowIndex");
        for (int t = 0; t < kTableCount; ++t) {
            const auto rows = table(t);
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                QTest::newRow(rowBase(rows[std::size_t(r)]).name) << t << r;
            }
        }
    }
    void everyControlIsBuiltAsItsTableSays() {
        QFETCH(int, tableIndex);
        QFETCH(int, rowIndex);
        const ControlRow& row = table(tableIndex)[std::size_t(rowIndex)];
        const RowBase& base = rowBase(row);
        // A fresh window, checked before any event can change a text, with
        // the pages built on first show built too.
        MainWindow window;
        // Builds the pages that would otherwise wait for their first show, so that every table's
        // controls can be found.
        window.tabs().buildEveryPage();
        const auto named = window.findChildren<QWidget*>(QString::fromUtf8(base.name));
        // Exactly one match, so each name identifies one control across the whole window.
        QCOMPARE(named.size(), 1);
        const QWidget& control = *named.front();

        QVERIFY(isOfKind(control, row));
        const QWidget* parent = control.parentWidget();
        // A row that names a parent must sit under that parent. Otherwise bottom panel rows sit
        // directly on the window and page rows sit on their page.
        if (base.parent != nullptr) {
            QCOMPARE(parent->objectName(), QString::fromUtf8(base.parent));
        } else if (tableIndex == 0) {
            QCOMPARE(parent, &window);
        } else {
            QCOMPARE(parent, &window.tabs().page(tableIndex - 1));
        }
        const Rect& place = base.place;
        // The clock is sized for its font and placed by the window (app_clock_place).
        if (std::string_view(base.name) != bottom_panel::kClockText.name) {
            // The table's Rect is the control's geometry relative to its parent.
            QCOMPARE(control.geometry(), QRect(place.left, place.top, place.width, place.height));
        }
        const RowLook look = lookOf(row);
        if (!std::holds_alternative<PictureBoxRow>(row)) {
            // Picture boxes are left out of the text check.
            QCOMPARE(shownText(control), displayText(look.text));
        }
        if (look.font) {
            const QFont expected = fontFor(*look.font);
            // Only pixel size and weight are compared, so the family may come from the platform.
            QCOMPARE(control.font().pixelSize(), expected.pixelSize());
            QCOMPARE(control.font().bold(), expected.bold());
        }
        if (std::holds_alternative<TransparentLabelRow>(row)) {
            // Drawn above every group box it may lie over.
            const QObjectList siblings = parent->children();
            // Later siblings are painted on top. No group box may follow the label in its parent's
            // children, or it would cover the label.
            const auto at = siblings.indexOf(&control);
            for (qsizetype i = at + 1; i < siblings.size(); ++i) {
                QVERIFY(qobject_cast<QGroupBox*>(siblings[i]) == nullptr);
            }
        }
    }

    void windowIsCentredWithItsOuterSize() {
        // The outer size includes the frame. On a 1920×1080 primary screen, for example, the
        // frame's top-left is at (663, 281).
        QCOMPARE(window_->frameGeometry().size(), QSize(594, 518));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint centred((screen.width() - 594) / 2, (screen.height() - 518) / 2);
        QCOMPARE(window_->frameGeometry().topLeft(), screen.topLeft() + centred);
        QCOMPARE(window_->windowTitle(), "Tessaril");
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes leave the window no room to resize, alongside the
        // missing minimize and maximize buttons.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
    }

    void tabControlHoldsThePages() {
        QWidget& tabs = control("选择夹1");
        QCOMPARE(tabs.geometry(), QRect(0, 8, 592, 376));
        // Each page covers the whole tab control, so table places apply unchanged.
        for (int page = 0; page < kPageCount; ++page) {
            QCOMPARE(window_->tabs().page(page).geometry(), tabs.rect());
        }
        QTabBar& bar = window_->tabs().tabBar();
        // The tab bar takes no focus, so it never appears in a focus cycle.
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
        const QStringList texts{"测量重复性",   "示值误差",   "零点/量程飘移", "平均值计算",
                                "常用函数计算", "符合性判定", "不确定度评定"};
        QCOMPARE(bar.count(), texts.size());
        for (int i = 0; i < bar.count(); ++i) QCOMPARE(bar.tabText(i), texts[i]);
        QCOMPARE(bar.currentIndex(), 0);
    }

    void switchingPagesShowsOnlyTheSelectedPage() {
        // Typed before any switch, so the last line can show that the text survives every page
        // change.
        QTest::keyClicks(&control<QLineEdit>(kFirstBox), "12.5");
        // Visits every page once, out of order, ending on page 1.
        for (int selected : {4, 2, 5, 0, 3, 1}) {
            QTabBar& bar = window_->tabs().tabBar();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(selected).center());
            QCOMPARE(bar.currentIndex(), selected);
            for (int page = 0; page < kPageCount; ++page) {
                for (const ControlRow& row : table(page + 1)) {
                    const auto* shown =
                        window_->findChild<QWidget*>(QString::fromUtf8(rowBase(row).name));
                    // A page built on first show has no controls until then.
                    QCOMPARE(shown != nullptr, window_->tabs().isBuilt(page));
                    if (shown != nullptr) QCOMPARE(shown->isVisible(), page == selected);
                }
            }
            // The bottom panel's controls stay visible whatever page is shown.
            QVERIFY(control(bottom_panel::kExitButton.name).isVisible());
            QVERIFY(control(bottom_panel::kAboutBox.name).isVisible());
        }
        QCOMPARE(control<QLineEdit>(kFirstBox).text(), "12.5");
    }

    // Only the page shown at start is built then. Another page is built the
    // first time its tab is clicked, together with the pages whose boxes it
    // reads, and never again.
    void pagesAreBuiltWhenFirstShown() {
        // Lists the pages built so far, in page order.
        const auto builtPages = [this] {
            QList<int> built;
            for (int page = 0; page < kPageCount; ++page) {
                if (window_->tabs().isBuilt(page)) built << page;
            }
            return built;
        };
        // For every page row, how many controls carry that row's name: 0 while the page is
        // unbuilt, 1 once it is built.
        const auto controlCounts = [this] {
            QList<qsizetype> counts;
            for (int page = 0; page < kPageCount; ++page) {
                for (const ControlRow& row : table(page + 1)) {
                    counts << window_->findChildren<QWidget*>(QString::fromUtf8(rowBase(row).name))
                                  .size();
                }
            }
            return counts;
        };
        QCOMPARE(builtPages(), QList<int>{0});
        // The judgement page's index comes from the calculator mapping, not from a fixed number.
        const int judgement = int(calculatorPage(Calculation::Conformity));
        QTabBar& bar = window_->tabs().tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(judgement).center());
        // The judgement reads the indication error, repeatability and drift pages.
        QCOMPARE(builtPages(), (QList<int>{0, 1, 2, judgement}));
        // Counts taken after the first build, to compare with the counts after further clicks.
        const QList<qsizetype> once = controlCounts();
        // Page 3 is the only newly shown page here. The judgement page and pages 0 and 1 are shown
        // again.
        for (int selected : {1, 0, judgement, 3, judgement}) {
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(selected).center());
        }
        QCOMPARE(builtPages(), (QList<int>{0, 1, 2, 3, judgement}));
        const QList<qsizetype> after = controlCounts();
        // No name is ever found twice, so no page is built a second time.
        for (qsizetype i = 0; i < after.size(); ++i) QVERIFY(after[i] <= 1);
        // The only new controls are page 3's, so the number of found names grows by exactly the
        // number of rows in table 4.
        QCOMPARE(after.count(1), once.count(1) + qsizetype(table(4).size()));
    }

    // The first reading box holds the focus as soon as the window is active.
    void focusStartsInTheFirstBox() { QCOMPARE(focusName(), "编辑框3"); }

    // Each row gives the pages to visit first and the expected Tab order, which wraps from its
    // last entry back to its first.
    void focusCycle_data() {
        QTest::addColumn<QList<int>>("pagesVisited");
        QTest::addColumn<QStringList>("cycle");
        const QStringList page0{"编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8",
                                "编辑框1", "编辑框2", "按钮1",   "按钮2",   "编辑框18"};
        QTest::newRow("page 0 at start") << QList<int>{} << page0;
        // Going to page 4 and back restores page 0's own cycle.
        QTest::newRow("page 0 after page 4") << QList<int>{4, 0} << page0;
        QTest::newRow("page 1") << QList<int>{1}
                                << QStringList{"按钮2",    "编辑框11", "编辑框12", "编辑框13",
                                               "编辑框14", "编辑框15", "编辑框9",  "按钮3",
                                               "编辑框10", "编辑框18"};
        QTest::newRow("page 2") << QList<int>{2}
                                << QStringList{"按钮2",    "编辑框23", "编辑框22", "编辑框21",
                                               "编辑框20", "编辑框19", "编辑框17", "编辑框16",
                                               "按钮4",    "编辑框18"};
        QTest::newRow("page 3") << QList<int>{3}
                                << QStringList{"按钮2",    "编辑框31", "编辑框30", "编辑框29",
                                               "编辑框28", "编辑框27", "编辑框26", "编辑框25",
                                               "按钮5",    "编辑框18", "编辑框24", "编辑框34",
                                               "编辑框33", "编辑框32", "编辑框35"};
        QTest::newRow("page 4") << QList<int>{4}
                                << QStringList{"按钮2",    "编辑框18", "编辑框36", "按钮6",
                                               "编辑框37", "编辑框38", "编辑框41", "按钮7",
                                               "编辑框40", "按钮8",    "编辑框39", "编辑框42",
                                               "编辑框44", "编辑框43", "按钮9",    "编辑框46",
                                               "编辑框45", "按钮10",   "编辑框47"};
        // Built on first show: its cycle is made once its controls exist.
        QTest::newRow("page 5") << QList<int>{5}
                                << QStringList{"按钮2",
                                               "判定_最大允许误差",
                                               "判定_标准器不确定度",
                                               "判定_包含因子",
                                               "判定_分辨力",
                                               "判定_按钮",
                                               "判定_示值误差",
                                               "判定_A类分量",
                                               "判定_标准器分量",
                                               "判定_分辨力分量",
                                               "判定_合成标准不确定度",
                                               "判定_扩展不确定度",
                                               "判定_示值误差结论",
                                               "判定_重复性限",
                                               "判定_零点漂移限",
                                               "判定_量程漂移限",
                                               "判定_重复性",
                                               "判定_重复性结论",
                                               "判定_零点漂移",
                                               "判定_零点漂移结论",
                                               "判定_量程漂移",
                                               "判定_量程漂移结论",
                                               "编辑框18"};
    }
    void focusCycle() {
        QFETCH(QList<int>, pagesVisited);
        QFETCH(QStringList, cycle);
        // Switches pages without clicking the tab bar.
        for (int page : pagesVisited) window_->tabs().setCurrentPage(page);
        if (!pagesVisited.isEmpty()) {
            // The focus left with its page and rests on the window; Tab enters the cycle.
            QCOMPARE(QApplication::focusWidget(), window_.get());
            pressTab(true);
        }
        QCOMPARE(focusName(), cycle.front());
        // Goes once round the whole cycle. The last step, at i equal to the size, wraps back to
        // the first entry; with 11 entries, the 11th Tab lands on "编辑框3" again.
        for (qsizetype i = 1; i <= cycle.size(); ++i) {
            pressTab(true);
            QCOMPARE(focusName(), cycle[i % cycle.size()]);
        }
        // The first Shift+Tab from the front goes to the last entry, and the loop then walks the
        // cycle backwards down to the front.
        for (qsizetype i = cycle.size() - 1; i >= 0; --i) {
            pressTab(false);
            QCOMPARE(focusName(), cycle[i]);
        }
    }

    // Focus held by a bottom-panel control stays there when the page changes.
    void switchingPagesKeepsTheFocusOutsideThePages() {
        control(bottom_panel::kExitButton.name).setFocus();
        window_->tabs().setCurrentPage(3);
        QCOMPARE(focusName(), "按钮2");
        control(bottom_panel::kAboutBox.name).setFocus();
        window_->tabs().setCurrentPage(1);
        QCOMPARE(focusName(), "编辑框18");
    }

    // Every button row of every calculation page becomes one data row, named after the button.
    void enterPressesNoButtonButSpaceDoes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        // Every 计算 button of every page.
        for (int page = 0; page < int(calculationPages().size()); ++page) {
            for (const ControlRow& row : calculationPages()[std::size_t(page)]->rows) {
                if (const auto* button = std::get_if<ButtonRow>(&row)) {
                    QTest::newRow(button->name) << page << QString::fromUtf8(button->name);
                }
            }
        }
    }
    void enterPressesNoButtonButSpaceDoes() {
        QFETCH(int, page);
        QFETCH(QString, button);
        window_->tabs().setCurrentPage(page);
        auto& pressed = control<QAbstractButton>(button.toUtf8().constData());
        pressed.setFocus();
        QSignalSpy clicks(&pressed, &QAbstractButton::clicked);
        QTest::keyClick(&pressed, Qt::Key_Return);
        QTest::keyClick(&pressed, Qt::Key_Enter, Qt::KeypadModifier);
        // Neither Return nor keypad Enter clicks the button, and the focus stays on it.
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(focusName(), button);
        // Arrow keys stay inside the focused control.
        for (Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(&pressed, arrow);
        }
        QCOMPARE(focusName(), button);
        QTest::keyClick(&pressed, Qt::Key_Space);
        // Space clicks exactly once.
        QCOMPARE(clicks.count(), 1);
    }

    void linkOpensOnPress_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("opened");
        QTest::newRow("web address") << "超级链接框2" << QUrl("https://www.example.com");
        QTest::newRow("e-mail") << "超级链接框3" << QUrl("mailto:kf@example.com");
    }
    void linkOpensOnPress() {
        QFETCH(QString, link);
        QFETCH(QUrl, opened);
        OpenedUrls desktop;
        // Both handlers are set before the press so the URL reaches OpenedUrls and not the
        // desktop. They are removed right after, because the handler object lives only on this
        // function's stack.
        QDesktopServices::setUrlHandler("https", &desktop, "open");
        QDesktopServices::setUrlHandler("mailto", &desktop, "open");
        auto& label = control<QLabel>(link.toUtf8().constData());
        // Three colours are checked in turn: at rest, while the pointer is over the link, and
        // after it leaves once the link was pressed.
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), label.mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(&label, &enter);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0x69, 0x8A, 0x55));
        // Pressed and never released, as when the mouse moves away before the release.
        QTest::mousePress(&label, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        // The press alone opened the address, exactly once.
        QCOMPARE(desktop.urls, QList<QUrl>{opened});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    }

    // Read back what is on screen, not a fresh rendering, so leftovers would show.
    QImage onScreen(const QWidget& control) const {
        // The control's area in window coordinates, which grabWindow expects.
        const QRect area(control.mapTo(window_.get(), QPoint(0, 0)), control.size());
        return window_->screen()
            ->grabWindow(window_->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    void replacedLabelTextLeavesNoTrace() {
        auto& clock = control<QLabel>(bottom_panel::kClockText.name);
        // The clock label is taken as a plain label, so its timer may later overwrite the texts
        // written here.
        writeBoxText(clock, "");
        const QImage empty = onScreen(clock);
        writeBoxText(clock, "2015年1月30日14时5分9秒");
        QVERIFY(onScreen(clock) != empty);
        writeBoxText(clock, "2015年1月30日");
        writeBoxText(clock, "");
        // After a long text and then a shorter one, clearing must return the pixels exactly to the
        // first empty capture.
        QCOMPARE(onScreen(clock), empty);
    }

    void linkWithoutAddressDoesNothing() {
        OpenedUrls desktop;
        QDesktopServices::setUrlHandler("https", &desktop, "open");
        // The second argument is empty. A press then hands nothing to the handler and does not
        // mark the link visited.
        Hyperlink link("https://www.example.com", QString(), window_.get());
        QTest::mousePress(&link, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("https");
        QVERIFY(desktop.urls.isEmpty());
        QVERIFY(!link.visited());
    }
};

}  // namespace tessaril

// Creates the application and runs the test functions in declaration order, each between init and
// cleanup.
QTEST_MAIN(tessaril::MainWindowTest)
#include "main_window_test.moc"
