// The validation record a lab files: an A4 PDF in Chinese, each field also
// named in English, with the run's identity, every case and its outcome, and
// lines for the signatures.
#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "record/case_outcome.h"
#include "record/run_identity.h"

namespace tessaril {

// "27 项全部符合", or "2 项不符合：R2、E1（共 27 项）".
QString outcomeText(std::span<const CaseOutcome> outcomes);

struct RecordPdf {
    QByteArray bytes;
    QString unreadable;  // why the PDF would not read as text; then it is not to be kept
};

RecordPdf validationRecordPdf(const RunIdentity& run, std::span<const CaseOutcome> outcomes);

}  // namespace tessaril
