/*
 * Runs a whole validation and reports it. validateIn refuses to start without cases or with
 * controls missing, checks the cases in the window and prints every case to the console. It then
 * builds the PDF record and writes it either to the requested path or as a new dated file in the
 * Documents folder. Every failure goes through cannotRun, which prints the message, optionally
 * shows it in a dialog and yields kCannotRun. On success the outcome and record path are printed;
 * when the user is to be told, the record is opened and a message box shows the outcome. The exit
 * status separates all cases matching from some differing.
 */
#include "app/validation_run.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <algorithm>

#include "app/main_window.h"
#include "app/validation.h"
#include "pages/calculators.h"
#include "record/case_texts.h"
#include "record/record_file.h"
#include "record/run_identity.h"
#include "record/validation_record.h"

namespace tessaril {

namespace {

constexpr auto kRecordStem = "Tessaril 软件确认记录";

// One line per case, what was typed and what the result boxes showed; for a
// case that differs, a line per reason.
void reportCases(std::span<const CaseOutcome> outcomes, QTextStream& console) {
    const QString separator = QStringLiteral(", ");
    for (const CaseOutcome& outcome : outcomes) {
        const ReferenceCase& reference = *outcome.reference;
        console << (outcome.matches() ? "符合 matches: " : "不符合 differs: ") << caseId(reference)
                << " (" << calculationName(reference.calculation) << "): 键入 typed "
                << typedTexts(reference).join(separator) << "; 实得 obtained "
                << obtainedTexts(outcome).join(separator) << '\n';
        for (const QString& reason : reasons(outcome))
            console << "    原因 why: " << reason << '\n';
    }
}

Written writeRecord(const QByteArray& pdf, const QString& reportPath) {
    // A given path replaces any file there; with no path, an existing file is never overwritten.
    if (!reportPath.isEmpty()) return writeWhole(reportPath, pdf, Existing::Replace);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a Documents folder the record has nowhere to go and is reported as unwritten.
    if (documents.isEmpty()) return {{}, QStringLiteral("no Documents folder")};
    return writeNewDated(documents, QString::fromUtf8(kRecordStem), QDate::currentDate(), pdf);
}

int cannotRun(const QString& message, const ValidationRequest& request, QTextStream& console) {
    console << message << '\n';
    // Flushed before the dialog, so the message reaches the console even while the modal box
    // waits.
    console.flush();
    if (request.tellUser) {
        QMessageBox::critical(nullptr, QStringLiteral("Tessaril 软件确认"), message);
    }
    return kCannotRun;
}

}  // namespace

int runValidation(std::span<const ReferenceCase> cases, const ValidationRequest& request,
                  QTextStream& console) {
    MainWindow window;
    return validateIn(window, cases, request, console);
}

int validateIn(MainWindow& window, std::span<const ReferenceCase> cases,
               const ValidationRequest& request, QTextStream& console) {
    if (cases.empty()) {
        return cannotRun(QStringLiteral("无参考用例，无从确认 No reference cases to check"),
                         request, console);
    }
    if (const QStringList missing = missingControls(window, cases); !missing.isEmpty()) {
        return cannotRun(
            QStringLiteral("窗口缺少控件 The window lacks: ") + missing.join(QStringLiteral(", ")),
            request, console);
    }
    const std::vector<CaseOutcome> outcomes = checkReferenceCases(window, cases);
    const bool allMatch = std::ranges::all_of(outcomes, &CaseOutcome::matches);
    const QString outcome = outcomeText(outcomes);
    reportCases(outcomes, console);

    const RecordPdf record = validationRecordPdf(thisRun(), outcomes);
    // A record that unreadableText flags is not written at all; its report becomes the write
    // error, so the run ends with kCannotRun and leaves no file.
    const Written written = record.unreadable.isEmpty()
                                ? writeRecord(record.bytes, request.reportPath)
                                : Written{{}, record.unreadable};
    if (written.path.isEmpty()) {
        return cannotRun(
            QStringLiteral("无法写入确认记录 Cannot write the record: ") + written.error, request,
            console);
    }
    console << "Tessaril 软件确认 validation: " << outcome << '\n'
            << "记录 Record: " << written.path << '\n';
    console.flush();

    if (request.tellUser) {
        // The record is opened before the modal message box, which blocks until it is dismissed.
        QDesktopServices::openUrl(QUrl::fromLocalFile(written.path));
        const QString message = outcome + QStringLiteral("\n\n记录已保存 Record saved:\n") +
                                QDir::toNativeSeparators(written.path);
        if (allMatch) {
            QMessageBox::information(nullptr, QStringLiteral("Tessaril 软件确认"), message);
        } else {
            QMessageBox::warning(nullptr, QStringLiteral("Tessaril 软件确认"), message);
        }
    }
    return allMatch ? kAllMatch : kSomeDiffer;
}

}  // namespace tessaril
