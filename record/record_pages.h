// A record's document set on the pages of a PDF, each page with a footer of
// its own: a loose page still names the record and its place in it.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace tessaril {

// Lays the document out for the device's pages, leaving room at the foot of
// each for the footer; pageAt then tells where its text falls.
void layOutForPages(QTextDocument& document, QPagedPaintDevice& device);

struct PageSpan {
    int first;
    int last;
};

// The pages, counted from 0, on which the paragraph holding a cursor
// position begins and ends.
PageSpan pagesAt(const QTextDocument& document, int position);

// HTML of the footer for one page, counted from 0, of so many.
using FooterHtml = std::function<QString(int page, int pages)>;

// Prints the laid-out document, each page with its footer in the document's
// default font; returns the footers' documents, to be checked as the body is.
std::vector<std::unique_ptr<QTextDocument>> printPages(QTextDocument& document,
                                                       QPagedPaintDevice& device,
                                                       const FooterHtml& footer);

}  // namespace tessaril
