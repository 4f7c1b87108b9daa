/*
 * Renders the validation record as an A4 PDF. HTML is assembled from the run identity and the case
 * outcomes, laid into a QTextDocument and printed through QPdfWriter into an in-memory buffer. The
 * first page holds the identification table, the overall outcome and the signature lines; a forced
 * page break then starts the case table, where each case that does not match gets an extra row of
 * reasons. Texts from outside the HTML template are escaped before insertion. The bytes are
 * returned with unreadableText's report on the document and PDF, which validation_run treats as a
 * failure when it is not empty.
 */
#include "app/validation_record.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>

#include "app/case_texts.h"
#include "app/record_glyph_check.h"
#include "controls/look.h"
#include "pages/calculators.h"

namespace tessaril {

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Several texts, one line each; a number is never broken across lines.
QString lines(const QStringList& texts) {
    QStringList escapedTexts;
    for (const QString& text : texts) {
        // Each text gets its own nowrap span, so a cell can wrap only at the <br> between texts.
        escapedTexts
            << QStringLiteral("<span style='white-space: nowrap'>%1</span>").arg(escaped(text));
    }
    return escapedTexts.join(QStringLiteral("<br>"));
}

QString identityTable(const RunIdentity& run) {
    // Label and value pairs are listed in the order the rows appear; an empty hash is shown as
    // unreadable rather than as an empty cell.
    const std::pair<const char*, QString> kFields[] = {
        {"程序名称 Program", run.program},
        {"版本 Version", run.version},
        {"构建 Build (commit)", run.build},
        {"程序文件 Executable", run.executable},
        {"程序文件 SHA-256 Executable SHA-256", run.executableSha256.isEmpty()
                                                    ? QStringLiteral("（无法读取 unreadable）")
                                                    : run.executableSha256},
        {"操作系统 Operating system", run.operatingSystem},
        {"处理器架构 Processor architecture", run.architecture},
        {"Qt 版本 Qt version", run.qtVersion},
        {"日期时间 Date and time", run.dateTime},
    };
    QString html =
        QStringLiteral("<table cellspacing='0' cellpadding='3' border='1' width='100%'>");
    for (const auto& [name, value] : kFields) {
        html += QStringLiteral("<tr><td width='30%'>%1</td><td>%2</td></tr>")
                    .arg(escaped(QString::fromUtf8(name)), escaped(value));
    }
    return html + QStringLiteral("</table>");
}

QString caseTable(std::span<const CaseOutcome> outcomes) {
    // Column widths add up to the full table: 8+12+20+18+18+8+16 = 100%.
    QString html = QStringLiteral(
        "<table cellspacing='0' cellpadding='3' border='1' width='100%'>"
        "<thead><tr>"
        "<th width='8%'>编号<br>No.</th><th width='12%'>页面<br>Page</th>"
        "<th width='20%'>键入<br>Typed</th><th width='18%'>预期<br>Expected</th>"
        "<th width='18%'>实得<br>Obtained</th><th width='8%'>结论<br>Result</th>"
        "<th width='16%'>预期值来源<br>Source of expected</th>"
        "</tr></thead>");
    for (const CaseOutcome& outcome : outcomes) {
        const ReferenceCase& reference = *outcome.reference;
        html +=
            QStringLiteral(
                "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td>"
                "<td>%6</td><td>%7</td></tr>")
                .arg(lines({caseId(reference)}), escaped(calculationName(reference.calculation)),
                     lines(typedTexts(reference)), lines(expectedTexts(reference)),
                     lines(obtainedTexts(outcome)),
                     outcome.matches() ? QStringLiteral("符合") : QStringLiteral("<b>不符合</b>"),
                     escaped(QString::fromUtf8(reference.source.data(),
                                               qsizetype(reference.source.size()))));
        // A case that does not match gets a second row whose first cell is empty and whose reasons
        // span the other six columns.
        if (!outcome.matches()) {
            QStringList why;
            for (const QString& sentence : reasons(outcome)) why << escaped(sentence);
            html += QStringLiteral("<tr><td></td><td colspan='6'>原因 Why：%1</td></tr>")
                        .arg(why.join(QStringLiteral("<br>")));
        }
    }
    return html + QStringLiteral("</table>");
}

// A first page to sign, with the outcome; the cases follow on pages of their own.
QString recordHtml(const RunIdentity& run, std::span<const CaseOutcome> outcomes) {
    // Arguments fill %1, %2 and %3 in number order, not in text order: the identity table is %1,
    // the case table after the page break is %2, and the outcome sentence in the middle is %3.
    return QStringLiteral(
               "<h2 align='center'>计算软件确认记录<br>"
               "<small>Record of validation of calculation software</small></h2>"
               "<p>依据 ISO/IEC 17025:2017 7.11.2，在使用本软件的计算机上，通过程序自身的窗口"
               "逐项输入参考用例、按“计算”并逐字比较显示结果。<br>"
               "Reference cases typed into the program's own window on the computer being "
               "validated; each result compared character by character.</p>"
               "<h3>运行标识 Identification</h3>%1"
               "<h3>结论 Outcome</h3><p><b>%3</b></p>"
               "<p>各用例见后页 The cases follow.</p>"
               "<h3>签字 Signatures</h3>"
               "<table cellspacing='0' cellpadding='10' width='100%'>"
               "<tr><td>确认人 Validated by：________________</td>"
               "<td>日期 Date：________________</td></tr>"
               "<tr><td>审核人 Reviewed by：________________</td>"
               "<td>日期 Date：________________</td></tr>"
               "</table>"
               "<h3 style='page-break-before: always'>用例 Cases</h3>%2")
        .arg(identityTable(run), caseTable(outcomes), escaped(outcomeText(outcomes)));
}

}  // namespace

// Example: with five outcomes of which cases A and C differ, failed holds their ids and the text
// reads "2 项不符合：A、C（共 5 项）"; with none differing it reads "5 项全部符合", and with no outcomes at all
// "0 项全部符合".
QString outcomeText(std::span<const CaseOutcome> outcomes) {
    QStringList failed;
    for (const CaseOutcome& outcome : outcomes) {
        if (!outcome.matches()) failed << caseId(*outcome.reference);
    }
    const auto total = qsizetype(outcomes.size());
    if (failed.isEmpty()) return QStringLiteral("%1 项全部符合").arg(total);
    return QStringLiteral("%1 项不符合：%2（共 %3 项）")
        .arg(failed.size())
        .arg(failed.join(u'、'))
        .arg(total);
}

RecordPdf validationRecordPdf(const RunIdentity& run, std::span<const CaseOutcome> outcomes) {
    QByteArray pdf;
    QTextDocument document;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("计算软件确认记录 Tessaril"));
        writer.setCreator(run.program + u' ' + run.version);

        // The Song face the window uses; the writer embeds what it draws of it.
        QFont font(songFont(16).family());
        // Only the family is taken from songFont; the record's text is set at 8 points whatever
        // size was passed to it.
        font.setPointSizeF(8);
        document.setDefaultFont(font);
        document.setHtml(recordHtml(run, outcomes));
        document.print(&writer);
    }
    return {pdf, unreadableText(document, pdf)};
}

}  // namespace tessaril
