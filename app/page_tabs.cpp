/*
 * Draws a tab bar over one child widget per page and shows only the current tab's page. Pages stay
 * empty until first needed. build fills a page from its table, after first building every page it
 * reads from, and emits pageBuilt so that others can finish wiring it. The bar uses a proxy style
 * with narrow tab spacing and takes no focus; paintEvent draws only the pane frame below it.
 */
#include "app/page_tabs.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "controls/look.h"
#include "controls/table_builder.h"
#include "pages/calculators.h"

namespace tessaril {
namespace {

// Narrow tabs: the text and 4 px on either side, so that the six tabs leave
// the clock above the right end free.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

PageTabs::PageTabs(std::span<const PageTable* const> pages, QWidget& window, QWidget* parent)
    : QWidget(parent), tabBar_(new QTabBar(this)), window_(window), tables_(pages) {
    for (const PageTable* table : pages) {
        pages_.push_back(new QWidget(this));
        built_.push_back(false);
        tabBar_->addTab(QString::fromUtf8(table->tabText));
    }
    auto* style = new CompactTabStyle;
    // setStyle does not take ownership, so parenting the style to the tab bar deletes it with the
    // bar.
    style->setParent(tabBar_);
    tabBar_->setStyle(style);
    tabBar_->setShape(QTabBar::RoundedNorth);
    tabBar_->setFont(guiFont());
    tabBar_->setFocusPolicy(Qt::NoFocus);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(false);
    tabBar_->setElideMode(Qt::ElideNone);
    tabBar_->raise();
    connect(tabBar_, &QTabBar::currentChanged, this, &PageTabs::showPage);
    // The first addTab made tab 0 current before this connection existed, so that page is shown
    // here by hand.
    showPage(tabBar_->currentIndex());
}

int PageTabs::currentPage() const { return tabBar_->currentIndex(); }

void PageTabs::setCurrentPage(int index) { tabBar_->setCurrentIndex(index); }

void PageTabs::buildEveryPage() {
    for (int index = 0; index < int(pages_.size()); ++index) build(index);
}

void PageTabs::build(int index) {
    const auto at = std::size_t(index);
    if (built_.at(at)) return;
    // Marked before recursing, so pages that read from each other cannot build in a loop.
    built_[at] = true;
    // For example, if page 3 reads from page 1, building page 3 builds page 1 first, and pageBuilt
    // fires for 1 before 3.
    for (const std::size_t read : pagesReadFrom(at)) build(int(read));
    QWidget& page = *pages_[at];
    buildTable(tables_[at]->rows, page, window_);
    raiseTransparentLabels(page);
    // Sized here because resizeEvent only sizes the pages that exist at a resize.
    page.setGeometry(rect());
    emit pageBuilt(index);
}

void PageTabs::showPage(int index) {
    // The focus stays where it is unless the page holding it goes away; then
    // it rests on the window, and the next Tab enters the focus cycle afresh.
    QWidget* focused = window()->focusWidget();
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        // The focus is moved to the window before any page is hidden, while the focused widget is
        // still visible.
        if (i != index && focused != nullptr && pages_[i]->isAncestorOf(focused)) {
            window()->setFocus(Qt::OtherFocusReason);
        }
    }
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        if (i != index) pages_[i]->hide();
    }
    // An index of -1, as with no tabs, builds and shows nothing.
    if (index >= 0 && index < static_cast<int>(pages_.size())) {
        build(index);
        pages_[std::size_t(index)]->show();
    }
}

void PageTabs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* page : pages_) page->setGeometry(rect());
    tabBar_->setGeometry(tabsArea());
}

// Starts 2 px in from the left at the bar's preferred size, so the tabs keep their natural widths.
QRect PageTabs::tabsArea() const { return {QPoint(2, 0), tabBar_->sizeHint()}; }

void PageTabs::paintEvent(QPaintEvent*) {
    // The pane frame below the tabs.
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tabBar_->size();
    frame.tabBarRect = tabBar_->geometry();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // The frame starts at the bar's bottom less the style's overlap, so the tabs overlap the
    // pane's top edge.
    frame.rect = rect().adjusted(0, tabBar_->geometry().bottom() + 1 - overlap, 0, 0);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace tessaril
