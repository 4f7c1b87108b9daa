#include "record/record_glyph_check.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>

namespace tessaril {

namespace {

// A font read from a file has a character map; the box drawn where no font
// was found has none, nor a file for the PDF to embed.
bool fromFontFile(const QRawFont& font) {
    return font.isValid() && !font.fontTable("cmap").isEmpty();
}

bool drawnWhole(const QGlyphRun& run) {
    return fromFontFile(run.rawFont()) && !run.glyphIndexes().contains(0);
}

// Whether a character is drawn with a glyph: not a space, nor a control or
// format character, nor one that breaks a line.
bool drawn(char32_t character) {
    switch (QChar::category(character)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return !QChar::isSpace(character);
    }
}

// The characters of a fragment that none of its fonts from a file has.
QString charactersWithoutFont(const QString& text, const QList<QGlyphRun>& runs) {
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (!drawn(character)) continue;
        const bool found = std::ranges::any_of(runs, [character](const QGlyphRun& run) {
            return fromFontFile(run.rawFont()) && run.rawFont().supportsCharacter(character);
        });
        if (!found) missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

// Each character once, in the order first met.
QStringList withoutRepeats(const QString& text) {
    QStringList once;
    for (const char32_t character : text.toUcs4()) {
        const QString shown = QString::fromUcs4(&character, 1);
        if (!once.contains(shown)) once << shown;
    }
    return once;
}

QStringList charactersWithoutGlyphs(const QTextDocument& document) {
    document.documentLayout()->documentSize();  // lays out every block
    QString missing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            const QList<QGlyphRun> runs = fragment.glyphRuns();
            if (std::ranges::all_of(runs, drawnWhole)) continue;
            const QString lacking = charactersWithoutFont(fragment.text(), runs);
            // A glyph missing from a font that claims the character: the whole text.
            missing += lacking.isEmpty() ? fragment.text() : lacking;
        }
    }
    return withoutRepeats(missing);
}

}  // namespace

QString unreadableText(const QTextDocument& document, const QByteArray& pdf) {
    return unreadableText(QList{&document}, pdf);
}

QString unreadableText(const QList<const QTextDocument*>& documents, const QByteArray& pdf) {
    QStringList missing;
    for (const QTextDocument* document : documents) missing += charactersWithoutGlyphs(*document);
    missing.removeDuplicates();
    if (!missing.isEmpty()) {
        constexpr qsizetype kShown = 40;
        return QStringLiteral("记录的文字无字体可用 no font found for the record's characters: ") +
               missing.mid(0, kShown).join(QString()) +
               (missing.size() > kShown ? QStringLiteral("…") : QString());
    }
    // Every font program embedded in a PDF is named by one of these keys.
    if (!pdf.contains("/FontFile")) {
        return QStringLiteral("记录未嵌入字体 the record's PDF embeds no font");
    }
    return {};
}

}  // namespace tessaril
