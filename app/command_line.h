// The command line: without options the window opens; --validate checks the
// program against its reference cases and writes a validation record.
#pragma once

#include <QString>
#include <QStringList>

namespace tessaril {

struct CommandLine {
    bool validate = false;
    QString report;  // --report FILE; empty when not given
};

// Before the application object exists: a validation started with --report,
// --help, --version, or any option with no display to reach, draws
// offscreen, so that it runs the same over ssh as at the desk.
void choosePlatform(int argc, char** argv);

// Prints the help or the version and exits when asked for, and exits with
// status 2 on an unknown option.
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace tessaril
