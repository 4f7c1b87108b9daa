// The fonts a validation record is drawn with. Offscreen, Qt on Windows reads
// only the system's Fonts folder, where the window finds fonts in more places;
// and a system may have no Chinese font at all.
#pragma once

#include <QString>
#include <QStringList>

namespace tessaril {

// Once the application object exists, before the first text is laid out:
// adds the fonts the window would find but the record's platform does not,
// and, if still no font has Chinese glyphs, the one carried with the program.
void addRecordFonts();

// The font files the platform's own windows draw with that the record's
// platform does not read by itself (none where it reads the same ones).
QStringList platformFontFiles();

// AR PL UMing as carried with the program.
QString carriedFontFile();

}  // namespace tessaril
