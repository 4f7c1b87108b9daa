#include "controls/focus_cycle.h"

#include <QHash>
#include <algorithm>

namespace tessaril {
FocusCycle::FocusCycle(const QWidget& window, std::span<const char* const> order)
    : window_(&window) {
    // One walk over the window's controls rather than one search per name.
    QHash<QString, QWidget*> named;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!named.contains(control->objectName())) named.insert(control->objectName(), control);
    }
    for (const char* name : order) {
        if (QWidget* control = named.value(QString::fromUtf8(name))) {
            controls_.emplace_back(control);
        }
    }
}

QWidget* FocusCycle::step(const QWidget* current, bool forward) const {
    const auto count = static_cast<std::ptrdiff_t>(controls_.size());
    if (count == 0) return nullptr;
    const auto at = std::ranges::find_if(
        controls_, [current](const QPointer<QWidget>& control) { return control == current; });
    // Outside the cycle, start just before the first (or after the last) control.
    std::ptrdiff_t index = at != controls_.end() ? at - controls_.begin() : (forward ? -1 : count);
    for (std::ptrdiff_t tried = 0; tried < count; ++tried) {
        index = ((forward ? index + 1 : index - 1) % count + count) % count;
        QWidget* control = controls_[index];
        if (control != nullptr && control->isVisibleTo(window_) && control->isEnabled()) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace tessaril
