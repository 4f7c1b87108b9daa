#include "record/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace tessaril {

namespace {

// QSaveFile writes beside path, syncs and renames over path; a new file gets
// the mode the umask gives. Empty, or why not.
QString saveReplacing(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return file.errorString();
    }
    return {};
}

// Saved whole under a name of its own first, then renamed, which never
// replaces a file: should another run take the name meanwhile, this one fails
// rather than overwrite. Empty, or why not.
QString saveKeeping(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const QString part =
        target.dir().filePath(QStringLiteral(".%1.%2.part")
                                  .arg(target.fileName())
                                  .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    if (QString error = saveReplacing(part, bytes); !error.isEmpty()) return error;
    QFile file(part);
    if (!file.rename(path)) {
        const QString error = file.errorString();
        file.remove();
        return error;
    }
    return {};
}

}  // namespace

Written writeWhole(const QString& path, const QByteArray& bytes, Existing existing) {
    const QString error =
        existing == Existing::Replace ? saveReplacing(path, bytes) : saveKeeping(path, bytes);
    if (!error.isEmpty())
        return {{}, QDir::toNativeSeparators(path) + QStringLiteral(": ") + error};
    return {QFileInfo(path).absoluteFilePath(), {}};
}

Written writeNewDated(const QString& folder, const QString& stem, QDate date,
                      const QByteArray& bytes) {
    const QDir dir(folder);
    // A folder that cannot be made is reported by the write, with its reason.
    dir.mkpath(QStringLiteral("."));
    const QString base = stem + u' ' + date.toString(Qt::ISODate);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int copy = 2; QFileInfo::exists(path); ++copy) {
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(copy));
    }
    return writeWhole(path, bytes, Existing::Keep);
}

}  // namespace tessaril
