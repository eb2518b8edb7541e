// The library's entry points: the program calls them by name, each returning when its
// report's preview window has closed.
#include "ketrorpp.h"

#include "ProgramFolder.h"
#include "Prompts.h"
#include "RptFrame.h"

using ketro::HaveWidgetApplication;
using ketro::QtPrompts;
using ketro::ReportNotAvailable;

namespace {

// The reports that read the program's data files are not part of this build yet.
void NotYetAvailable(const char* entryPoint, const char* title) {
    if (!HaveWidgetApplication(entryPoint))
        return;
    QtPrompts prompts;
    ReportNotAvailable(QString::fromLatin1(title), prompts);
}

}  // namespace

extern "C" {

void PmtBalReport(std::uint8_t balance) {
    NotYetAvailable("PmtBalReport",
                    balance != 0 ? "Monthly Balance Report" : "Monthly Payment Schedule");
}

void SummaryReport() {
    NotYetAvailable("SummaryReport", "Payoff Summary I");
}

void SummaryReport2() {
    NotYetAvailable("SummaryReport2", "Payoff Summary II");
}

void WealthBuilder(char, const char*, double) {
    NotYetAvailable("WealthBuilder", "Personal Financial Profile");
}

void DebtAnalysisReport() {
    NotYetAvailable("DebtAnalysisReport", "Debt Analysis Report");
}

void CalcManagerReport(std::int32_t) {
    NotYetAvailable("CalcManagerReport", "Calculator Report");
}

void PrintBudget() {
    if (!HaveWidgetApplication("PrintBudget"))
        return;
    QtPrompts prompts;
    ketro::RunPrintBudget(ketro::ProgramFolder(), prompts);
}

}  // extern "C"
