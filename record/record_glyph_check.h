// Whether a record reads as text: every character it sets is drawn with a
// glyph of a font file, which the PDF then embeds, never as a missing-glyph
// box or with no font behind it at all.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace tessaril {

// What keeps the document, printed into pdf, from reading as text: the
// characters drawn without a glyph of a font file, or no font embedded in
// the PDF. Empty when it reads.
QString unreadableText(const QTextDocument& document, const QByteArray& pdf);
// The same for several documents printed into one PDF.
QString unreadableText(const QList<const QTextDocument*>& documents, const QByteArray& pdf);

}  // namespace tessaril
