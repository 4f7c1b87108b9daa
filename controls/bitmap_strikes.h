// The bitmap strikes a font file carries beside its outlines.
#pragma once

#include <QByteArrayView>
#include <QList>

namespace tessaril {

// The pixel sizes of the square 1-bit strikes listed in an EBLC table, in the
// table's order. FreeType draws a glyph from such a strike, as the font's
// maker drew it by hand, when text of that pixel size is not smoothed.
// Records cut off by the end of the table are left out.
QList<int> oneBitStrikes(QByteArrayView eblcTable);

}  // namespace tessaril
