// Ketro Professional: a debt reduction planner. Start-up lives in windows/Start.cpp; this
// file only ties in the two report libraries, which are linked when the program loads.
#include <QApplication>

#include "Start.h"
#if defined(KETRO_HAVE_KETRORPP)
#include "ketrorpp.h"
#endif
#if defined(KETRO_HAVE_KETROPRO)
#include "ketropro.h"
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ketro::MainFormServices services;
#if defined(KETRO_HAVE_KETRORPP)
    services.printBudget = [] { PrintBudget(); };
#endif
#if defined(KETRO_HAVE_KETROPRO)
    services.printWorkSheet = [] { PrintWorkSheet(); };
    services.reportBuilder = [](char currencySymbol) { ReportBuilder(currencySymbol); };
#endif
    return ketro::RunKetroProfessional(std::move(services));
}
