// The pages' boxes as rows of spreadsheet cells: a range pasted into an
// input box fills the boxes of its row, and the action "复制本页数据"
// (Ctrl+Shift+C anywhere in the window, and in every input and result box's
// menu) copies the row of the calculation in use.
#pragma once

#include <QObject>
#include <span>
#include <vector>

#include "pages/page_tables.h"

class QAction;

namespace tessaril {

class PageTabs;
class SheetRow;

class PageSheets : public QObject {
    Q_OBJECT
public:
    PageSheets(const PageTabs& tabs, std::span<const PageTable* const> pages, QWidget& window);

private:
    // Joins the boxes of a page that has just been built into its rows.
    void addPage(int index);
    // The row of the page shown; on a page of several calculations, the one
    // holding the focus, else nothing is copied.
    void copyRowInUse() const;

    const PageTabs& tabs_;
    std::span<const PageTable* const> pages_;
    QWidget& window_;
    QAction* copyAction_;
    std::vector<std::vector<SheetRow*>> rows_;  // per page
};

}  // namespace tessaril
