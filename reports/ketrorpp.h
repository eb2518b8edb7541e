#pragma once
// Entry points of the report library. Each reads its data files from the data directory
// (written by the program just before the call), shows the report in the preview window and
// returns when that window has closed.

#include <cstdint>

#if defined(KETRORPP_BUILDING)
#define KETRORPP_EXPORT __attribute__((visibility("default")))
#else
#define KETRORPP_EXPORT
#endif

extern "C" {
// balance 0: payment schedule; any other value: balance report.
KETRORPP_EXPORT void PmtBalReport(std::uint8_t balance);
KETRORPP_EXPORT void SummaryReport();
KETRORPP_EXPORT void SummaryReport2();
// currencySymbol: a Windows-1252 byte; planName: Windows-1252 text; investRate: percent.
KETRORPP_EXPORT void WealthBuilder(char currencySymbol, const char* planName, double investRate);
KETRORPP_EXPORT void DebtAnalysisReport();
// calculatorKind 1..7.
KETRORPP_EXPORT void CalcManagerReport(std::int32_t calculatorKind);
KETRORPP_EXPORT void PrintBudget();
}
