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
#include "app/record_file.h"
#include "app/run_identity.h"
#include "app/validation.h"
#include "app/validation_record.h"

namespace tessaril {

namespace {

constexpr auto kRecordStem = "Tessaril 软件确认记录";

void reportDifferences(std::span<const CaseOutcome> outcomes, QTextStream& console) {
    for (const CaseOutcome& outcome : outcomes) {
        if (outcome.matches) continue;
        const ReferenceCase& reference = *outcome.reference;
        console << "不符合 differs: "
                << QString::fromUtf8(reference.id.data(), qsizetype(reference.id.size())) << " ("
                << calculationName(reference.calculation) << "; " << inputsText(reference)
                << "): 预期 expected \"" << expectedTexts(reference).join(QStringLiteral("\", \""))
                << "\", 实得 obtained \"" << outcome.obtained.join(QStringLiteral("\", \""))
                << "\"\n";
    }
}

Written writeRecord(const QByteArray& pdf, const QString& reportPath) {
    if (!reportPath.isEmpty()) return writeWhole(reportPath, pdf);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) return {{}, QStringLiteral("no Documents folder")};
    return writeNewDated(documents, QString::fromUtf8(kRecordStem), QDate::currentDate(), pdf);
}

}  // namespace

int runValidation(std::span<const ReferenceCase> cases, const ValidationRequest& request,
                  QTextStream& console) {
    std::vector<CaseOutcome> outcomes;
    {
        MainWindow window;
        outcomes = checkReferenceCases(window, cases);
    }
    const bool allMatch = std::ranges::all_of(outcomes, &CaseOutcome::matches);
    const QString outcome = outcomeText(outcomes);
    reportDifferences(outcomes, console);

    const RecordPdf record = validationRecordPdf(thisRun(), outcomes);
    const Written written = record.unreadable.isEmpty()
                                ? writeRecord(record.bytes, request.reportPath)
                                : Written{{}, record.unreadable};
    if (written.path.isEmpty()) {
        const QString message =
            QStringLiteral("无法写入确认记录 Cannot write the record: ") + written.error;
        console << message << '\n';
        console.flush();
        if (request.tellUser) {
            QMessageBox::critical(nullptr, QStringLiteral("Tessaril 软件确认"), message);
        }
        return kCannotRun;
    }
    console << "Tessaril 软件确认 validation: " << outcome << '\n'
            << "记录 Record: " << written.path << '\n';
    console.flush();

    if (request.tellUser) {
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
