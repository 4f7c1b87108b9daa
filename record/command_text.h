// A command line as a text to type again: each argument quoted only where the
// shell would otherwise split or change it.
#pragma once

#include <QString>
#include <QStringList>

namespace tessaril {

// As a POSIX shell reads it: arguments with other than letters, digits and
// "_@%+=:,./-" in single quotes.
QString unixCommandText(const QStringList& arguments);

// As Windows programs split their command line (CommandLineToArgvW): arguments
// with a space, tab or '"', or empty, in double quotes.
QString windowsCommandText(const QStringList& arguments);

// The one for the platform built for.
QString commandText(const QStringList& arguments);

}  // namespace tessaril
