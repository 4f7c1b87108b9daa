// 选择夹1: a tab strip on top of the calculation pages. Each page covers the
// whole tab control, so page rows are placed in the tab control's own
// coordinates.
#pragma once

#include <QWidget>
#include <vector>

#include "pages/page_tables.h"

class QTabBar;

namespace tessaril {

class PageTabs : public QWidget {
    Q_OBJECT
public:
    // Builds page 0 and selects it. Every other page is built the first time
    // it is shown (or another page that reads its boxes is), so that pages
    // nobody opens cost the window's start nothing; until then it is an
    // empty container.
    PageTabs(std::span<const PageTable* const> pages, QWidget& window, QWidget* parent);

    int currentPage() const;
    // Shows the page, building it first if it has not been built yet.
    void setCurrentPage(int index);
    QWidget& page(int index) const { return *pages_.at(std::size_t(index)); }
    bool isBuilt(int index) const { return built_.at(std::size_t(index)); }
    // Builds every page not yet built, for whatever needs every control at once.
    void buildEveryPage();
    QTabBar& tabBar() const { return *tabBar_; }
    // Where the tabs sit in the tab control, whether or not it has been laid out yet.
    QRect tabsArea() const;

signals:
    // The page's controls now exist.
    void pageBuilt(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int index);
    void build(int index);

    QTabBar* tabBar_;
    QWidget& window_;
    std::span<const PageTable* const> tables_;
    std::vector<QWidget*> pages_;
    std::vector<bool> built_;
};

}  // namespace tessaril
