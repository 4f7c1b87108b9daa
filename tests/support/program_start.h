// Whether this test may start other programs. Under qemu-user it may not (the
// clone flags QProcess uses are refused); anywhere else a failed start is a
// fault that the test itself should report.
#pragma once

#include <QProcess>
#include <QStandardPaths>

namespace tessaril::testing {

inline bool canStartPrograms() {
    const QString harmless = QStandardPaths::findExecutable(QStringLiteral("true"));
    if (harmless.isEmpty()) return true;  // not a Unix-like system: nothing to learn here
    QProcess probe;
    probe.start(harmless, {});
    const bool started = probe.waitForStarted();
    probe.waitForFinished();
    return started;
}

}  // namespace tessaril::testing
