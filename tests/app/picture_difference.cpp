/*
 * Counts the pixels in which two pictures differ and builds a comparison picture. Both paths
 * convert to ARGB32 first, so only colours are compared, not storage formats. The red-marked
 * difference panel is added only when the sizes match, because it reads the same coordinates from
 * both pictures.
 */
#include "picture_difference.h"

#include <QPainter>
#include <algorithm>

namespace tessaril {
namespace {

constexpr int kGap = 8;

QImage differences(const QImage& before, const QImage& after) {
    const QImage left = before.convertToFormat(QImage::Format_ARGB32);
    QImage marked = after.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            const QRgb now = marked.pixel(x, y);
            // A changed pixel turns pure red, and an unchanged one is lightened, so the red stands
            // out.
            marked.setPixel(
                x, y, now != left.pixel(x, y) ? qRgb(255, 0, 0) : QColor(now).lighter(160).rgb());
        }
    }
    return marked;
}

}  // namespace

long differingPixels(const QImage& before, const QImage& after) {
    // Checking the size first keeps the loop within both pictures.
    if (before.size() != after.size()) return -1;
    const QImage left = before.convertToFormat(QImage::Format_ARGB32);
    const QImage right = after.convertToFormat(QImage::Format_ARGB32);
    long count = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) count += left.pixel(x, y) != right.pixel(x, y);
    }
    return count;
}

QImage sideBySide(const QImage& before, const QImage& after) {
    QList<QImage> panels{before, after};
    if (before.size() == after.size()) panels << differences(before, after);
    // Starting at minus one gap leaves n−1 gaps: panels 100 and 120 wide give −8+108+128 = 228.
    int width = -kGap;
    int height = 0;
    for (const QImage& panel : panels) {
        width += panel.width() + kGap;
        height = std::max(height, panel.height());
    }
    // Keeps the picture at least 1 by 1 when both inputs are empty.
    QImage shown(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    shown.fill(Qt::darkGray);
    QPainter painter(&shown);
    int left = 0;
    for (const QImage& panel : panels) {
        painter.drawImage(left, 0, panel);
        left += panel.width() + kGap;
    }
    return shown;
}

}  // namespace tessaril
