/*
 * Joins each built page's boxes into SheetRow objects and hangs one copy action, bound to
 * Ctrl+Shift+C window-wide, on every input and result box. Rows are kept per page index. Pages
 * already built are joined at construction, the rest when PageTabs emits pageBuilt. A page with
 * its own sheet function gets one row from it. Otherwise each description from sheetRowsOf names a
 * group box and its boxes.
 */
#include "app/page_sheets.h"

#include <QAction>
#include <QApplication>
#include <algorithm>

#include "app/page_tabs.h"
#include "controls/number_boxes.h"
#include "controls/sheet_row.h"
#include "pages/sheet_rows.h"

namespace tessaril {
namespace {

template <typename Box>
std::vector<Box*> boxesNamed(const QWidget& page, const std::vector<const char*>& names) {
    // Names with no matching box are skipped, so a row can hold fewer boxes than its list names.
    std::vector<Box*> boxes;
    for (const char* name : names) {
        if (auto* box = page.findChild<Box*>(QString::fromUtf8(name))) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

PageSheets::PageSheets(const PageTabs& tabs, std::span<const PageTable* const> pages,
                       QWidget& window)
    : QObject(&window),
      tabs_(tabs),
      pages_(pages),
      window_(window),
      copyAction_(new QAction(QStringLiteral("复制本页数据"), &window)) {
    copyAction_->setObjectName(QStringLiteral("复制本页数据"));
    copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyAction_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(copyAction_);
    connect(copyAction_, &QAction::triggered, this, &PageSheets::copyRowInUse);

    // Sized to every page up front, so addPage's at() and copyRowInUse find a slot even for pages
    // not yet built.
    rows_.resize(pages.size());
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (tabs.isBuilt(int(index))) addPage(int(index));
    }
    connect(&tabs, &PageTabs::pageBuilt, this, &PageSheets::addPage);
}

void PageSheets::addPage(int index) {
    QWidget& page = tabs_.page(index);
    const PageTable& table = *pages_[std::size_t(index)];
    std::vector<SheetRow*>& pageRows = rows_.at(std::size_t(index));
    if (table.sheet != nullptr) {
        pageRows.push_back(table.sheet(page));
        for (QWidget* box : page.findChildren<QLineEdit*>()) box->addAction(copyAction_);
        return;
    }
    for (const SheetRowBoxes& row : sheetRowsOf(table)) {
        QWidget* area = row.groupBox == nullptr
                            ? &page
                            : page.findChild<QWidget*>(QString::fromUtf8(row.groupBox));
        // A row whose group box is missing adds no SheetRow, and its boxes get no copy action.
        if (area == nullptr) continue;
        const auto inputs = boxesNamed<InputBox>(page, row.inputs);
        const auto results = boxesNamed<QLineEdit>(page, row.results);
        pageRows.push_back(new SheetRow(inputs, results, *area));
        for (QWidget* box : inputs) box->addAction(copyAction_);
        for (QWidget* box : results) box->addAction(copyAction_);
    }
}

void PageSheets::copyRowInUse() const {
    const auto page = static_cast<std::size_t>(tabs_.currentPage());
    // Nothing happens when the current index is -1 or past the pages, or when the page has no
    // rows.
    if (page >= rows_.size() || rows_[page].empty()) return;
    const std::vector<SheetRow*>& rows = rows_[page];
    if (rows.size() == 1) {
        rows.front()->copyToClipboard();
        return;
    }
    const QWidget* focus = window_.focusWidget();
    // The first row covering the focus widget is copied. If there is no focus, or no row covers
    // it, the program beeps and copies nothing.
    const auto row =
        std::ranges::find_if(rows, [focus](const SheetRow* r) { return r->covers(focus); });
    if (row == rows.end()) {
        QApplication::beep();
        return;
    }
    (*row)->copyToClipboard();
}

}  // namespace tessaril
