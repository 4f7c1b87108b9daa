#include "controls/bitmap_strikes.h"

#include <QtEndian>
#include <algorithm>

namespace tessaril {

QList<int> oneBitStrikes(QByteArrayView eblcTable) {
    // A version, a count of sizes, then one 48-byte record for each size whose
    // last four bytes are ppemX, ppemY, bitDepth and flags.
    constexpr qsizetype kHeader = 8;
    constexpr qsizetype kRecord = 48;
    constexpr qsizetype kPpemX = 44;
    QList<int> strikes;
    if (eblcTable.size() < kHeader) return strikes;
    const auto* bytes = reinterpret_cast<const uchar*>(eblcTable.data());
    const qsizetype listed = qFromBigEndian<quint32>(bytes + 4);
    const qsizetype whole = (eblcTable.size() - kHeader) / kRecord;
    for (qsizetype i = 0; i < std::min(listed, whole); ++i) {
        const uchar* size = bytes + kHeader + i * kRecord + kPpemX;
        const int ppemX = size[0];
        const int ppemY = size[1];
        const int bitDepth = size[2];
        if (bitDepth == 1 && ppemX == ppemY) strikes << ppemY;
    }
    return strikes;
}

}  // namespace tessaril
