#pragma once
// What every report of this library runs: the library's state, the settings load of each
// report, the preview start with its wait, and the message of a report not built yet.

#include <QString>
#include <filesystem>

#include "ProRptGlobs.h"
#include "Prompts.h"
#include "ReportPage.h"
#include "ketrorpp.h"

namespace ketro {

// The library's settings, personal message and ReportTitleText; lives as long as the library.
KETRORPP_EXPORT ReportLibraryState& RppState();

// LoadReportSettings for a report: the settings as saved at this moment (defaults when there
// is no settings file). A failed rewrite of the settings files is shown; the report goes on.
void LoadSettingsForReport(const std::filesystem::path& programFolder, Prompts& prompts);

// Shows the laid-out report in the preview window (with Save, proposing ReportTitleText) and
// returns when the window has closed.
void ShowReport(ReportDocument report, Prompts& prompts);

// The 10-20-70 budget sheet from its entry point, for a given program folder.
KETRORPP_EXPORT void RunPrintBudget(const std::filesystem::path& programFolder, Prompts& prompts);

// Tells the user that a report is not available in this build.
void ReportNotAvailable(const QString& reportTitle, Prompts& prompts);

// True when a QApplication runs; otherwise says so on stderr (an entry point cannot show a
// window without one) and returns false.
bool HaveWidgetApplication(const char* entryPoint);

}  // namespace ketro
