// Drives the main window as a user does: picks a page by clicking its tab,
// types into input boxes, presses buttons and reads what the boxes show.
// Boxes and buttons are given as their table rows.
#pragma once

#include <QStringList>
#include <memory>
#include <type_traits>
#include <vector>

#include "controls/control_rows.h"

class QAbstractButton;
class QLineEdit;
class QTabBar;

namespace tessaril {

class MainWindow;

using BoxList = std::vector<RowBase>;

// The rows of one or more named rows or arrays of rows, in the order given.
template <typename... Rows>
BoxList boxList(const Rows&... rows) {
    BoxList list;
    const auto add = [&list](const auto& item) {
        if constexpr (std::is_base_of_v<RowBase, std::decay_t<decltype(item)>>) {
            list.push_back(item);
        } else {
            for (const RowBase& row : item) list.push_back(row);
        }
    };
    (add(rows), ...);
    return list;
}

class PageDriver {
public:
    PageDriver();
    ~PageDriver();

    // Shows the window and clicks the tab of the given page; reports through QtTest.
    void openPage(int index);

    QLineEdit& box(const RowBase& row) const;
    QAbstractButton& button(const RowBase& row) const;
    QTabBar& tabBar() const;
    MainWindow& window() const { return *window_; }

    // Empties the boxes, then types each text into its box key by key; boxes past
    // the end of texts stay empty.
    void type(const BoxList& boxes, const QStringList& texts) const;
    void clear(const BoxList& boxes) const;
    QStringList texts(const BoxList& boxes) const;
    void press(const RowBase& button) const;
    // Ctrl+V into the box, as the user pastes, with text on the clipboard.
    void paste(const RowBase& into, const QString& text) const;

    // Checks each box's text, naming the box that differs:
    // "编辑框2 (S r): got 1.41, want 1.42". Reports through QtTest.
    void checkTexts(const BoxList& boxes, const QStringList& expected) const;

    // Types the inputs, empties the results, presses the button twice and checks
    // that the results show the expected texts after each press, and that the
    // inputs still show what was typed; reports through QtTest.
    void checkComputation(const BoxList& inputs, const QStringList& inputTexts,
                          const RowBase& button, const BoxList& results,
                          const QStringList& expected) const;

private:
    std::unique_ptr<MainWindow> window_;
};

}  // namespace tessaril
