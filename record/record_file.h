// Writing a record whole or not at all, whichever path names it: the bytes go
// into a new file beside the target, are synced to disk, and the file is
// renamed into place only then. A new record gets the mode the user's umask
// gives; a failure leaves no file and says why.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace tessaril {

struct Written {
    QString path;   // the file written; empty when nothing was
    QString error;  // why not, when nothing was
};

// Whether a file already at the path may be replaced: only one the user named.
enum class Existing { Replace, Keep };

Written writeWhole(const QString& path, const QByteArray& bytes, Existing existing);

// Into folder, made if need be, as "<stem> yyyy-MM-dd.pdf", or "<stem>
// yyyy-MM-dd (2).pdf" and so on when that name is taken: an earlier file is
// never replaced.
Written writeNewDated(const QString& folder, const QString& stem, QDate date,
                      const QByteArray& bytes);

}  // namespace tessaril
