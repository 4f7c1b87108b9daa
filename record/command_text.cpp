/*
 * Turns an argument list back into one command line to type again: each argument is quoted by
 * POSIX or Windows rules only where it needs it, then all are joined by single spaces; commandText
 * picks the rules at build time.
 */
#include "record/command_text.h"

#include <algorithm>

namespace tessaril {

namespace {

bool plainForShell(QChar character) {
    return character.isLetterOrNumber() || QStringView(u"_@%+=:,./-").contains(character);
}

QString unixQuoted(const QString& argument) {
    if (!argument.isEmpty() && std::ranges::all_of(argument, plainForShell)) return argument;
    // Each quote closes the single-quoted text, adds an escaped quote and reopens it, so it's
    // becomes 'it'\''s'; an empty argument becomes '' so it still counts as one.
    return u'\'' + QString(argument).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

QString windowsQuoted(const QString& argument) {
    if (!argument.isEmpty() && std::ranges::none_of(argument, [](QChar c) {
            return QStringView(u" \t\n\v\"").contains(c);
        }))
        return argument;
    // Backslashes are literal except before a '"', where each is doubled.
    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (const QChar character : argument) {
        if (character == u'\\') {
            ++backslashes;
            continue;
        }
        if (character == u'"') {
            // Before a quote go 2n+1 backslashes, n pairs for those typed and one escaping the
            // quote: a\"b gives a\\\"b inside the quotes.
            quoted += QString(2 * backslashes + 1, u'\\');
        } else {
            quoted += QString(backslashes, u'\\');
        }
        quoted += character;
        backslashes = 0;
    }
    return quoted + QString(2 * backslashes, u'\\') + u'"';
}

QString joined(const QStringList& arguments, QString (*quoted)(const QString&)) {
    QStringList texts;
    for (const QString& argument : arguments) texts << quoted(argument);
    return texts.join(u' ');
}

}  // namespace

QString unixCommandText(const QStringList& arguments) { return joined(arguments, unixQuoted); }

QString windowsCommandText(const QStringList& arguments) {
    return joined(arguments, windowsQuoted);
}

QString commandText(const QStringList& arguments) {
#ifdef Q_OS_WIN
    return windowsCommandText(arguments);
#else
    return unixCommandText(arguments);
#endif
}

}  // namespace tessaril
