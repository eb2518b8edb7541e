#pragma once
// Printing and PDF output of a laid-out report, with the page painter of the preview.

#include "ReportPage.h"

#include <QString>

class QPrinter;

namespace ketro {

// Writes every page of `report` to a PDF file at `path` (US Letter, each page in its own
// orientation, vector text). The file is replaced only when the whole document was written.
// Returns false with a user-readable reason in `error` (may be null) when it cannot be
// written. Needs a QGuiApplication (QT_QPA_PLATFORM=offscreen is enough); no window opens.
bool WriteReportPdf(const ReportDocument& report, const QString& path, QString* error = nullptr);

// Prints `report` on a printer already set up (by QPrintDialog or the caller): the page range
// of printer.fromPage()..toPage() (0, 0 meaning all pages) and printer.copyCount() copies,
// each page in its own orientation. Returns false with a reason when printing failed.
bool PrintReport(QPrinter& printer, const ReportDocument& report, QString* error = nullptr);

}  // namespace ketro
