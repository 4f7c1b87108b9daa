/*
 * Gathers what identifies a validation run. The program name is fixed, the version and build
 * commit come from build-time macros, and the rest is read at run time: the running executable's
 * path and SHA-256, the operating system and kernel, the CPU architecture, the Qt runtime version
 * and the current local time. thisRun gathers all of it afresh on each call.
 */
#include "app/run_identity.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>

#include "build_commit.h"

namespace tessaril {

namespace {

QString sha256Of(const QString& path) {
    QFile file(path);
    // A file that cannot be opened or fully read gives an empty hash, never a hash of partial
    // bytes.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

}  // namespace

RunIdentity thisRun() {
    const QString executable = QCoreApplication::applicationFilePath();
    return {
        .program = QStringLiteral("Tessaril"),
        .version = QStringLiteral(TESSARIL_VERSION),
        .build = QStringLiteral(TESSARIL_BUILD_COMMIT),
        .executable = executable,
        .executableSha256 = sha256Of(executable),
        .operatingSystem = QSysInfo::prettyProductName() + QStringLiteral(" (") +
                           QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion() + u')',
        .architecture = QSysInfo::currentCpuArchitecture(),
        .qtVersion = QString::fromLatin1(qVersion()),
        .dateTime = QDateTime::currentDateTime().toString(Qt::ISODate),
    };
}

}  // namespace tessaril
