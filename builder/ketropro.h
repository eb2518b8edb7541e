#pragma once
// Entry points of the report builder library.

#if defined(KETROPRO_BUILDING)
#define KETROPRO_EXPORT __attribute__((visibility("default")))
#else
#define KETROPRO_EXPORT
#endif

extern "C" {
// currencySymbol: a Windows-1252 byte.
KETROPRO_EXPORT void ReportBuilder(char currencySymbol);
KETROPRO_EXPORT void PrintWorkSheet();
}
