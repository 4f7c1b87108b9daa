// What identifies the program that ran a validation and the machine it ran on.
#pragma once

#include <QDateTime>
#include <QString>

namespace tessaril {

struct RunIdentity {
    QString recordNumber;  // never the same for two runs (recordNumber)
    QString program;
    QString version;
    QString build;  // the commit built from, as git describes it
    QString executable;
    QString executableSha256;  // of the file that ran, in hexadecimal
    QString operatingSystem;
    QString architecture;
    QString qtVersion;
    QString dateTime;     // local, with its offset from UTC (isoDateTime)
    QString commandLine;  // as typed to run it again (commandText)
};

// ISO 8601 with the offset from UTC always written: "2026-12-13T13:52:28+08:00".
QString isoDateTime(const QDateTime& moment);

// "20261213-135228-3f9a1c2b-7e41": the moment's local date and time, the
// first eight hexadecimal digits of the program's SHA-256 and four random
// ones, so that runs in the same second differ too.
QString recordNumber(const QDateTime& moment, const QString& executableSha256);

// Reads the program file once; its hash is empty if it cannot be read.
RunIdentity thisRun();

}  // namespace tessaril
