/*
 * Builds a layout table's controls in row order, each parented to the group box its row names or
 * else to the page, then placed and named. A map of built controls by name finds each row's
 * parent.
 */
#include "controls/table_builder.h"

#include <QWidget>
#include <string_view>
#include <unordered_map>

#include "controls/transparent_label.h"

namespace tessaril {

void buildTable(std::span<const ControlRow> table, QWidget& page, QWidget& window) {
    std::unordered_map<std::string_view, QWidget*> built;
    for (const ControlRow& row : table) {
        const RowBase& base = rowBase(row);
        QWidget* parent = &page;
        if (base.parent != nullptr) {
            const auto found = built.find(base.parent);
            // A parent that comes after its child is not yet built; in release builds the child
            // then lands on the page.
            Q_ASSERT_X(found != built.end(), base.name, "parent must come before its children");
            if (found != built.end()) parent = found->second;
        }
        QWidget* control = std::visit(
            [parent, &window](const auto& kind) {
                // Only buttons are given the window, for their click handler.
                if constexpr (std::is_same_v<decltype(kind), const ButtonRow&>) {
                    return kind.create(*parent, window);
                } else {
                    return kind.create(*parent);
                }
            },
            row);
        control->setObjectName(QString::fromUtf8(base.name));
        control->setGeometry(base.place.left, base.place.top, base.place.width, base.place.height);
        built.emplace(base.name, control);
    }
}

void raiseTransparentLabels(QWidget& root) {
    for (TransparentLabel* label : root.findChildren<TransparentLabel*>()) label->raise();
}

}  // namespace tessaril
