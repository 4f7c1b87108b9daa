#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/console.h"
#include "app/display.h"
#include "app/validation_run.h"

namespace tessaril {

void choosePlatform(int argc, char** argv) {
    bool report = false;
    bool helpOrVersion = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        report = report || argument == "--report" || argument.starts_with("--report=");
        helpOrVersion = helpOrVersion || argument == "--help" || argument == "-h" ||
                        argument == "-?" || argument == "--help-all" || argument == "--version" ||
                        argument == "-v";
    }
    // Whatever an option brings, help, a version, a validation's outcome or
    // an error, is written for the shell that gave it.
    if (argc > 1) attachToConsole();
    // What answers in the shell never shows the window, so nothing is lost
    // offscreen; any option given without a display is answered there too.
    if (report || helpOrVersion || (argc > 1 && !displayReachable())) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        prepareOffscreen();
    }
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "An exact calculator for instrument verification.\n\n"
        "With --validate, Tessaril validates itself on this computer: it types its reference\n"
        "cases into its own window (not shown), presses each page's calculate button, compares\n"
        "every result box character by character and writes a PDF validation record with the\n"
        "program's identity, every case and the outcome. Without --report the record goes into\n"
        "the Documents folder under a new dated name, opens in the desktop's viewer and a\n"
        "message shows the outcome. Exit status: 0 every case matches, 1 some case differs,\n"
        "2 cannot run or cannot write the record."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption validate(
        QStringLiteral("validate"),
        QStringLiteral("Check Tessaril against its reference cases and write a validation "
                       "record (软件确认)."));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("With --validate: write the record to <file> (replacing it), show "
                       "nothing and work without a display."),
        QStringLiteral("file"));
    parser.addOption(validate);
    parser.addOption(report);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        std::exit(kCannotRun);
    }
    // Written to the console rather than shown as Qt does on Windows, in a
    // message box wherever no console window is found: over a pipe, or where
    // no screen shows it.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::exit(0);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "Unexpected argument: %s\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        std::exit(kCannotRun);
    }
    if (parser.isSet(report) && !parser.isSet(validate)) {
        std::fprintf(stderr, "--report needs --validate\n");
        std::exit(kCannotRun);
    }
    return {parser.isSet(validate), parser.value(report)};
}

}  // namespace tessaril
