// Writing a record whole or not at all: the bytes go into a file beside the
// target, which is renamed into place only once everything is written.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace tessaril {

struct Written {
    QString path;   // the file written; empty when nothing was
    QString error;  // why not, when nothing was
};

// Replaces a file already at path.
Written writeWhole(const QString& path, const QByteArray& bytes);

// Into folder as "<stem> yyyy-MM-dd.pdf", or "<stem> yyyy-MM-dd (2).pdf" and
// so on when that name is taken: an earlier file is never replaced.
Written writeNewDated(const QString& folder, const QString& stem, QDate date,
                      const QByteArray& bytes);

}  // namespace tessaril
