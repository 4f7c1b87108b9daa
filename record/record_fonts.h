// The fonts a validation record is drawn with. Offscreen, Qt on Windows reads
// only the system's Fonts folder, where the window finds fonts in more places;
// and a system may have no Chinese font at all.
#pragma once

#include <QString>
#include <QStringList>

namespace tessaril {

// On the offscreen platform, once the application object exists and before
// any font is chosen: adds the fonts the desktop would find but the
// offscreen platform does not, and, if still no font has Chinese glyphs, the
// one carried with the program.
void addRecordFonts();

// The font files the desktop draws with that the offscreen platform does not
// read by itself (none where it reads the same ones).
QStringList platformFontFiles();

// AR PL UMing as carried with the program.
QString carriedFontFile();

// Once the application object exists and before the window's font is chosen:
// where the program carries AR PL UMing, the face its layout is made for, and
// the system has none, adds the carried one.
void addCarriedWindowFont();

}  // namespace tessaril
