// What identifies the program that ran a validation and the machine it ran on.
#pragma once

#include <QDateTime>
#include <QString>

namespace tessaril {

struct RunIdentity {
    QString program;
    QString version;
    QString build;  // the commit built from, as git describes it
    QString executable;
    QString executableSha256;  // of the file that ran, in hexadecimal
    QString operatingSystem;
    QString architecture;
    QString qtVersion;
    QString dateTime;  // local, with its offset from UTC (isoDateTime)
};

// ISO 8601 with the offset from UTC always written: "2026-12-13T13:52:28+08:00".
QString isoDateTime(const QDateTime& moment);

// Reads the program file once; its hash is empty if it cannot be read.
RunIdentity thisRun();

}  // namespace tessaril
