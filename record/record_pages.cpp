/*
 * Sets a record's document on the pages of a paged device. The document is laid out as one long
 * column whose page height leaves room for a footer. Each page-high slice is painted on its own
 * sheet with a footer document built for that page. layOutForPages must run first, since pagesAt
 * and printPages read the page size it sets.
 */
#include "record/record_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace tessaril {

namespace {

// The room kept at each page's foot, in millimetres: two lines and a gap.
constexpr qreal kFooterMillimetres = 10;

qreal footerHeight(const QPagedPaintDevice& device) {
    // Millimetres to device units: at 1200 dots per inch, 10 / 25.4 × 1200 ≈ 472.
    return kFooterMillimetres / 25.4 * device.logicalDpiY();
}

}  // namespace

void layOutForPages(QTextDocument& document, QPagedPaintDevice& device) {
    // Fonts in points are measured on the device itself, as they are printed.
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(QSizeF(device.width(), device.height() - footerHeight(device)));
}

PageSpan pagesAt(const QTextDocument& document, int position) {
    // Positions come from the one continuous column, so with pages 1000 high a block starting at
    // 2500 lies on page 2.
    const QRectF block = document.documentLayout()->blockBoundingRect(document.findBlock(position));
    const qreal height = document.pageSize().height();
    // A paragraph that ends just at a page's foot ends on that page.
    return {int(block.top() / height), int(std::max(block.top(), block.bottom() - 1) / height)};
}

std::vector<std::unique_ptr<QTextDocument>> printPages(QTextDocument& document,
                                                       QPagedPaintDevice& device,
                                                       const FooterHtml& footer) {
    const QSizeF body = document.pageSize();
    const int pages = document.pageCount();
    std::vector<std::unique_ptr<QTextDocument>> footers;
    QPainter painter(&device);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        const QRectF shown(0, page * body.height(), body.width(), body.height());
        painter.save();
        // This page's slice is moved to the top of the sheet and clipped, so lines of the
        // neighbouring slices are not drawn on it.
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        document.drawContents(&painter, shown);
        painter.restore();

        // Each footer is kept in the returned list so its glyphs can be checked after printing; it
        // is measured on the device as the body is, and its bottom sits at the foot of the sheet.
        auto& foot = footers.emplace_back(std::make_unique<QTextDocument>());
        foot->documentLayout()->setPaintDevice(&device);
        foot->setDefaultFont(document.defaultFont());
        foot->setDocumentMargin(0);
        foot->setTextWidth(body.width());
        foot->setHtml(footer(page, pages));
        painter.save();
        painter.translate(0, device.height() - foot->size().height());
        foot->drawContents(&painter);
        painter.restore();
    }
    return footers;
}

}  // namespace tessaril
