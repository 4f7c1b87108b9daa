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
    file.close();
    const QString base = stem + u' ' + date.toString(Qt::ISODate);
    for (int copy = 1; copy < 1000; ++copy) {
        const QString name = copy == 1 ? base + QStringLiteral(".pdf")
                                       : QStringLiteral("%1 (%2).pdf").arg(base).arg(copy);
        const QString path = dir.filePath(name);
        // Renaming never replaces an existing file, so two runs cannot take
        // the same name; the temporary file is then gone.
        if (QFile::rename(file.fileName(), path)) {
            file.setAutoRemove(false);
            return {path, {}};
        }
        if (!QFile::exists(path)) return {{}, QStringLiteral("cannot write ") + path};
    }
    return {{}, QStringLiteral("too many records dated ") + date.toString(Qt::ISODate)};
}

}  // namespace tessaril
