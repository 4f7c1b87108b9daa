/*
 * Builds the validation record as a PDF. HTML for a signing page and for a table of every case is
 * set in one QTextDocument, laid out on a QPdfWriter and printed page by page with footers. The
 * result is then checked for characters without a font. The page each case falls on is read back
 * from the layout and listed both on the first page and in each footer. Because that list changes
 * the first page's length, the HTML is rebuilt and laid out again, up to three times, until the
 * list it shows matches the layout.
 */
#include "record/validation_record.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <map>

#include "controls/look.h"
#include "pages/calculators.h"
#include "record/case_table_digest.h"
#include "record/case_texts.h"
#include "record/record_glyph_check.h"
#include "record/record_pages.h"

namespace tessaril {

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Several texts, one line each; a number is never broken across lines.
QString lines(const QStringList& texts) {
    // Each text is escaped before it is wrapped, so a character such as < in a typed value shows
    // as itself and the span stays the only markup.
    QStringList escapedTexts;
    for (const QString& text : texts) {
        escapedTexts
            << QStringLiteral("<span style='white-space: nowrap'>%1</span>").arg(escaped(text));
    }
    return escapedTexts.join(QStringLiteral("<br>"));
}

// The cases on one page of the table, by id.
struct PageCases {
    QStringList ids;    // those whose rows begin on the page
    QString continued;  // the one whose rows began on an earlier page and go on here

    // The layout loop compares these whole: two maps are equal only when every page names the same
    // ids in the same order and the same continued case.
    friend bool operator==(const PageCases&, const PageCases&) = default;
};
using CasePages = std::map<int, PageCases>;  // by page, counted from 0

// "续 E3 continued；R1 至 E3，8 项 R1 to E3, 8 cases".
QString casesText(const PageCases& onPage) {
    QStringList parts;
    if (!onPage.continued.isEmpty()) {
        parts << QStringLiteral("续 %1 continued").arg(onPage.continued);
    }
    const QStringList& ids = onPage.ids;
    // One id names a single case, and two or more give the first and last with their count; an
    // empty part is left out, so a page holding only a continuation reads just its 续 part.
    if (ids.size() == 1) parts << QStringLiteral("%1，1 项 1 case").arg(ids.front());
    if (ids.size() > 1) {
        parts << QStringLiteral("%1 至 %2，%3 项 %1 to %2, %3 cases")
                     .arg(ids.front(), ids.back())
                     .arg(ids.size());
    }
    return parts.join(u'；');
}

QString casePagesText(const CasePages& pages) {
    QStringList texts;
    for (const auto& [page, onPage] : pages) {
        texts << QStringLiteral("第 %1 页 page %1：%2").arg(page + 1).arg(casesText(onPage));
    }
    return texts.join(u'\n');
}

QString identityTable(const RunIdentity& run, std::span<const ReferenceCase> cases,
                      const CasePages& pages) {
    // An unreadable program file leaves the hash empty, and the field then says so rather than
    // standing blank.
    const std::pair<const char*, QString> kFields[] = {
        {"记录编号 Record number", run.recordNumber},
        {"程序名称 Program", run.program},
        {"版本 Version", run.version},
        {"构建 Build (commit)", run.build},
        {"程序文件 Executable", run.executable},
        {"程序文件 SHA-256 Executable SHA-256", run.executableSha256.isEmpty()
                                                    ? QStringLiteral("（无法读取 unreadable）")
                                                    : run.executableSha256},
        {"用例表 SHA-256 Reference case table SHA-256", caseTableSha256(cases)},
        {"用例数 Reference cases",
         QStringLiteral("%1 项 cases\n").arg(cases.size()) + casePagesText(pages)},
        {"操作系统 Operating system", run.operatingSystem},
        {"处理器架构 Processor architecture", run.architecture},
        {"Qt 版本 Qt version", run.qtVersion},
        {"日期时间 Date and time", run.dateTime},
        {"命令行 Command line", run.commandLine},
    };
    QString html =
        QStringLiteral("<table cellspacing='0' cellpadding='3' border='1' width='100%'>");
    for (const auto& [name, value] : kFields) {
        // Escaping comes first and the line breaks become <br> after it, so the page list breaks
        // into lines in its cell and the <br> itself is not escaped.
        html += QStringLiteral("<tr><td width='30%'>%1</td><td>%2</td></tr>")
                    .arg(escaped(QString::fromUtf8(name)),
                         escaped(value).replace(u'\n', QStringLiteral("<br>")));
    }
    return html + QStringLiteral("</table>");
}

// Page 1's list of the cases that differ and why, so that none is missed in the table.
QString deviations(std::span<const CaseOutcome> outcomes) {
    QString rows;
    for (const CaseOutcome& outcome : outcomes) {
        if (outcome.matches()) continue;
        QStringList why;
        for (const QString& sentence : reasons(outcome)) why << escaped(sentence);
        // The id goes through lines so it is never broken, and the reasons, escaped one by one,
        // are joined with line breaks.
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(lines({caseId(*outcome.reference)}),
                         escaped(calculationName(outcome.reference->calculation)),
                         why.join(QStringLiteral("<br>")));
    }
    // With no row the table would be empty, so a sentence saying every case matches stands in its
    // place.
    if (rows.isEmpty())
        return QStringLiteral("<p>无：各用例全部符合。None: every case matches.</p>");
    return QStringLiteral(
               "<table cellspacing='0' cellpadding='3' border='1' width='100%'>"
               "<thead><tr><th width='12%'>编号<br>No.</th><th width='18%'>页面<br>Page</th>"
               "<th width='70%'>原因 Why</th></tr></thead>%1</table>")
        .arg(rows);
}

// A signature line with what signing it means, and room for the name, the
// signature and the date.
QString signature(const char* meaning, const char* english) {
    // Both texts are UTF-8 literals, decoded and escaped before they go into the HTML.
    return QStringLiteral(
               "<p><b>%1</b><br>%2</p>"
               "<table cellspacing='0' cellpadding='8' width='100%'><tr>"
               "<td>姓名 Printed name：______________</td>"
               "<td>签名 Signature：______________</td>"
               "<td>日期 Date：______________</td></tr></table>")
        .arg(escaped(QString::fromUtf8(meaning)), escaped(QString::fromUtf8(english)));
}

// Its first column holds a case's id on the case's first row and nothing on
// the row with its reasons.
QString caseTable(std::span<const CaseOutcome> outcomes) {
    // The seven column widths add up to 100%; the header row holds titles, not ids, and casePages
    // skips it.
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
        // Each case gets one row, and a case that differs gets a second row with its reasons; the
        // source text is decoded with its own length, so it needs no terminator.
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
        if (!outcome.matches()) {
            QStringList why;
            for (const QString& sentence : reasons(outcome)) why << escaped(sentence);
            // The first cell is left empty on purpose: casePages reads an empty first cell as a
            // row that still belongs to the case above it.
            html += QStringLiteral("<tr><td></td><td colspan='6'>原因 Why：%1</td></tr>")
                        .arg(why.join(QStringLiteral("<br>")));
        }
    }
    return html + QStringLiteral("</table>");
}

// A first page to sign, with the outcome and the cases that differ; the cases
// follow on pages of their own.
QString recordHtml(const RunIdentity& run, std::span<const CaseOutcome> outcomes,
                   std::span<const ReferenceCase> cases, const CasePages& pages) {
    // The cases' heading carries page-break-before, so the case table always starts on a page of
    // its own after the signatures.
    return QStringLiteral(
               "<h2 align='center'>计算软件确认记录<br>"
               "<small>Record of validation of calculation software</small></h2>"
               "<p>依据 ISO/IEC 17025:2017 7.11.2，在使用本软件的计算机上，通过程序自身的窗口"
               "逐项输入参考用例、按“计算”并逐字比较显示结果。<br>"
               "Reference cases typed into the program's own window on the computer being "
               "validated; each result compared character by character.</p>"
               "<h3>运行标识 Identification</h3>%1"
               "<h3>结论 Outcome</h3><p><b>%2</b></p>"
               "<h3>偏差 Deviations</h3>%3"
               "<p>各用例见后页 The cases follow.</p>"
               "<h3>签字 Signatures</h3>%4%5"
               "<h3 style='page-break-before: always'>用例 Cases</h3>%6")
        .arg(identityTable(run, cases, pages), escaped(outcomeText(outcomes)), deviations(outcomes),
             signature("确认人：本人按本记录执行了软件确认，结果如实",
                       "Validated by: I carried out the validation this record describes; "
                       "its results are as found."),
             signature("审核人：本人审核了本记录及其结论",
                       "Reviewed by: I reviewed this record and its conclusion."),
             caseTable(outcomes));
}

// Where each case's rows begin and end in the laid-out record: the cases'
// table is its last.
CasePages casePages(const QTextDocument& document) {
    // The case table is the last top-level frame because caseTable is the last part of recordHtml;
    // without a table the map stays empty.
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    const auto* table = frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.back());
    CasePages pages;
    if (table == nullptr) return pages;
    QString id;
    int begun = 0;
    // Rows are counted from the first one after the header rows.
    for (int row = table->format().headerRowCount(); row < table->rows(); ++row) {
        const QTextTableCell first = table->cellAt(row, 0);
        QTextCursor cursor = first.firstCursorPosition();
        // Selecting from the cell's first to its last position reads its whole text: an id on a
        // case's first row, and nothing on its reasons row.
        cursor.setPosition(first.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        if (!cursor.selectedText().isEmpty()) {
            id = cursor.selectedText();
            // A case is listed on the page where its first cell begins.
            begun = pagesAt(document, first.firstPosition()).first;
            pages[begun].ids << id;
        }
        // A row ends on the latest page any of its cells reaches, since a long Typed or Expected
        // cell can run past the id cell. Every page after the case's first page, up to that one,
        // is marked as continuing it: a case begun on page 3 whose reasons row ends on page 4
        // marks page 4.
        int ends = begun;
        for (int column = 0; column < table->columns(); ++column) {
            ends =
                std::max(ends, pagesAt(document, table->cellAt(row, column).lastPosition()).last);
        }
        for (int page = begun + 1; page <= ends; ++page) pages[page].continued = id;
    }
    return pages;
}

QString footerHtml(const RunIdentity& run, const CasePages& pages, int page, int pageCount) {
    const auto onPage = pages.find(page);
    // Pages with no entry, such as the first, get an empty last line.
    const QString cases = onPage == pages.end() ? QString()
                                                : QStringLiteral("本页用例 Cases on this page：") +
                                                      escaped(casesText(onPage->second));
    // QString::arg fills every %4 and every %5, so the page number and the page count appear in
    // both languages.
    return QStringLiteral(
               "<hr><table cellspacing='0' cellpadding='0' width='100%'>"
               "<tr><td>%1 %2 计算软件确认记录 · 记录编号 Record number %3</td>"
               "<td align='right'>第 %4 页 共 %5 页 Page %4 of %5</td></tr>"
               "<tr><td colspan='2'>%6</td></tr></table>")
        .arg(escaped(run.program), escaped(run.version), escaped(run.recordNumber))
        .arg(page + 1)
        .arg(pageCount)
        .arg(cases);
}

}  // namespace

QString outcomeText(std::span<const CaseOutcome> outcomes) {
    QStringList failed;
    for (const CaseOutcome& outcome : outcomes) {
        if (!outcome.matches()) failed << caseId(*outcome.reference);
    }
    const auto total = qsizetype(outcomes.size());
    // For 10 cases with R1 and E3 differing this reads "2 项不符合：R1、E3（共 10 项）".
    if (failed.isEmpty()) return QStringLiteral("%1 项全部符合").arg(total);
    return QStringLiteral("%1 项不符合：%2（共 %3 项）")
        .arg(failed.size())
        .arg(failed.join(u'、'))
        .arg(total);
}

RecordPdf validationRecordPdf(const RunIdentity& run, std::span<const CaseOutcome> outcomes) {
    std::vector<ReferenceCase> cases;
    // The cases are copied into one contiguous vector so that identityTable can take them as a
    // span for the case table's hash.
    for (const CaseOutcome& outcome : outcomes) cases.push_back(*outcome.reference);

    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // Outlives the documents, which are laid out on it.
    QPdfWriter writer(&buffer);
    // PDF/A-1b, the archives' format: fonts embedded, XMP metadata, no transparency.
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("计算软件确认记录 ") + run.recordNumber);
    writer.setCreator(run.program + u' ' + run.version);

    // The Song face the window uses; the writer embeds what it draws of it.
    QTextDocument document;
    // Only the family is taken; the body is set at 8 points.
    QFont font(songFont(16).family());
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    // The first page lists where the cases fall, which its own length could
    // move: laid out again until the two agree.
    CasePages listed;
    CasePages found;
    // The first pass lists no pages, and each later pass rebuilds the HTML from the last list
    // found. If three passes never agree, the footers still use the positions of the last layout,
    // while the first page shows the list from the pass before it.
    for (int layout = 0; layout < 3; ++layout) {
        document.setHtml(recordHtml(run, outcomes, cases, listed));
        layOutForPages(document, writer);
        found = casePages(document);
        if (found == listed) break;
        listed = found;
    }
    // The PDF is whole once printPages has ended its painter.
    const auto footers = printPages(document, writer, [&](int page, int pageCount) {
        return footerHtml(run, found, page, pageCount);
    });
    // The footers are checked along with the body, since they are printed too. An empty message
    // means every character has a font and the PDF embeds at least one.
    QList<const QTextDocument*> printed{&document};
    for (const auto& footer : footers) printed << footer.get();
    return {pdf, unreadableText(printed, pdf)};
}

}  // namespace tessaril
