/*
 * Sends a laid-out report to a PDF file or to a printer, painting each page with
 * PaintPageOnDevice. Both paths set a zero-margin US Letter layout before each new page, so
 * orientation can change from page to page. Failures return false and put a readable reason in the
 * optional error string.
 */
#include "ReportOutput.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

namespace ketro {

namespace {

// Zero margins put the painter's origin at the paper corner, which matches page coordinates that
// already include the report margins.
QPageLayout LetterLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
}

void SetError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

}  // namespace

bool WriteReportPdf(const ReportDocument& report, const QString& path, QString* error) {
    const QString shown = QDir::toNativeSeparators(path);
    if (report.pages.empty()) {
        SetError(error,
                 QStringLiteral("The report has no pages; nothing was written to %1.").arg(shown));
        return false;
    }
    // QSaveFile writes to a temporary file. Only commit replaces `path`, and cancelWriting drops a
    // failed attempt.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error,
                 QStringLiteral("Cannot write the file %1: %2").arg(shown, file.errorString()));
        return false;
    }
    {
        // The writer and painter live in an inner scope, so the PDF is finished and flushed into
        // the file before commit.
        QPdfWriter writer(&file);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Ketro Professional"));
        writer.setPageLayout(LetterLayout(report.pages.front().orientation));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            SetError(error, QStringLiteral("Cannot write the file %1.").arg(shown));
            return false;
        }
        for (size_t i = 0; i < report.pages.size(); ++i) {
            if (i > 0) {
                // The next page's layout is set before newPage, so that page is created in its own
                // orientation.
                writer.setPageLayout(LetterLayout(report.pages[i].orientation));
                writer.newPage();
            }
            PaintPageOnDevice(painter, report.pages[i]);
        }
        painter.end();
    }
    if (!file.commit()) {
        SetError(error,
                 QStringLiteral("Cannot write the file %1: %2").arg(shown, file.errorString()));
        return false;
    }
    return true;
}

bool PrintReport(QPrinter& printer, const ReportDocument& report, QString* error) {
    const int count = report.PageCount();
    if (count == 0) {
        SetError(error, QStringLiteral("The report has no pages to print."));
        return false;
    }
    int from = printer.fromPage();
    int to = printer.toPage();
    // Both bounds zero or less means all pages. Otherwise the range is clamped: with 5 pages, 3..9
    // becomes 3..5 and 0..2 becomes 1..2.
    if (from <= 0 && to <= 0) {
        from = 1;
        to = count;
    }
    from = std::clamp(from, 1, count);
    to = std::clamp(to, from, count);
    // A printer that cannot make copies itself (PDF output) gets the pages again.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    // Full-page mode puts the origin at the paper corner rather than at the printable area, so the
    // report margins are not added twice.
    printer.setFullPage(true);
    printer.setPageLayout(LetterLayout(report.pages[from - 1].orientation));
    QPainter painter;
    if (!painter.begin(&printer)) {
        SetError(error, QStringLiteral("The printer could not be started."));
        return false;
    }
    // newPage is called only between pages, including between copies, so no blank sheet comes
    // first.
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int p = from; p <= to; ++p) {
            const ReportPage& page = report.pages[p - 1];
            if (!first) {
                printer.setPageLayout(LetterLayout(page.orientation));
                printer.newPage();
            }
            first = false;
            PaintPageOnDevice(painter, page);
        }
    }
    // The painter is ended only after every copy is painted, and a false result from end() is
    // reported as a failed print.
    if (!painter.end()) {
        SetError(error, QStringLiteral("Printing failed."));
        return false;
    }
    return true;
}

}  // namespace ketro
