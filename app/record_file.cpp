#include "app/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace tessaril {

Written writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return {{}, file.errorString()};
    }
    return {QFileInfo(path).absoluteFilePath(), {}};
}

Written writeNewDated(const QString& folder, const QString& stem, QDate date,
                      const QByteArray& bytes) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) return {{}, QStringLiteral("cannot create ") + folder};
    QTemporaryFile file(dir.filePath(QStringLiteral(".tessaril-XXXXXX.part")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        return {{}, file.errorString()};
    }
    const QString base = stem + u' ' + date.toString(Qt::ISODate);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int copy = 2; QFile::exists(path); ++copy) {
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(copy));
    }
    // The file's own rename lets go of it first, as Windows renames no open
    // file. It never replaces an existing file: should another run take the
    // name meanwhile, this one fails rather than overwrite.
    if (!file.rename(path)) return {{}, QStringLiteral("cannot write ") + path};
    file.setAutoRemove(false);
    return {QFileInfo(path).absoluteFilePath(), {}};
}

}  // namespace tessaril
