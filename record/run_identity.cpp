/*
 * Gathers what identifies one run. The program file is hashed with SHA-256. One reading of the
 * local clock gives both the record number and the written date and time, so the two always agree.
 * The rest comes from Qt's system information and from values fixed at build time.
 */
#include "record/run_identity.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <cstdlib>

#include "build_commit.h"
#include "record/command_text.h"

namespace tessaril {

namespace {

QString sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Failing to open or to read the file both leave the hash empty; recordNumber then takes no
    // digits from it.
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

}  // namespace

QString isoDateTime(const QDateTime& moment) {
    const int offset = moment.offsetFromUtc();
    // The sign is written apart from the magnitude so both fields stay unsigned: an offset of
    // -12600 seconds gives 210 minutes and "-03:30".
    const int minutes = std::abs(offset) / 60;
    return moment.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar(u'0'))
               .arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString recordNumber(const QDateTime& moment, const QString& executableSha256) {
    return moment.toString(QStringLiteral("yyyyMMdd-HHmmss-")) + executableSha256.left(8) + u'-' +
           QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(0x10000), 4, 16,
                                    QChar(u'0'));
}

RunIdentity thisRun() {
    const QString executable = QCoreApplication::applicationFilePath();
    const QString executableSha256 = sha256Of(executable);
    const QDateTime now = QDateTime::currentDateTime();
    return {
        .recordNumber = recordNumber(now, executableSha256),
        .program = QStringLiteral("Tessaril"),
        .version = QStringLiteral(TESSARIL_VERSION),
        .build = QStringLiteral(TESSARIL_BUILD_COMMIT),
        .executable = executable,
        .executableSha256 = executableSha256,
        .operatingSystem = QSysInfo::prettyProductName() + QStringLiteral(" (") +
                           QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion() + u')',
        .architecture = QSysInfo::currentCpuArchitecture(),
        .qtVersion = QString::fromLatin1(qVersion()),
        .dateTime = isoDateTime(now),
        .commandLine = commandText(QCoreApplication::arguments()),
    };
}

}  // namespace tessaril
