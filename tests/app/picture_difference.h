// How two pictures of the same page differ, for the page renderer's
// comparison mode.
#pragma once

#include <QImage>

namespace tessaril {

// The number of pixels that differ, or -1 when the sizes differ (a missing
// picture is of size 0 by 0).
long differingPixels(const QImage& before, const QImage& after);

// The two pictures side by side, before on the left, and for pictures of one
// size a third on the right: the after picture faded, with every pixel that
// differs in red.
QImage sideBySide(const QImage& before, const QImage& after);

}  // namespace tessaril
