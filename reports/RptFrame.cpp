/*
 * Runs the budget report on one state shared by the whole library, created on first use.
 * LoadSettingsForReport refreshes that state's settings from the program folder. RunPrintBudget
 * then hands the settings to the report and previews it. ShowReport proposes the state's title
 * text as the save name, so the load has to come first.
 */
#include "RptFrame.h"

#include <QApplication>
#include <cstdio>

#include "ReportFrame.h"
#include "budget.h"
#include "prev1_32.h"

namespace ketro {

ReportLibraryState& RppState() {
    static ReportLibraryState state;
    return state;
}

void LoadSettingsForReport(const std::filesystem::path& programFolder, Prompts& prompts) {
    Status status = LoadReportSettings(programFolder, RppState());
    // A failed load is only shown. The report still runs with whatever settings the state holds.
    if (!status) {
        prompts.Message(nullptr, QStringLiteral("Ketro Professional"),
                        QString::fromUtf8(status.message()), PromptIcon::Error, kButtonOk);
    }
}

void ShowReport(ReportDocument report, Prompts& prompts) {
    PreviewOptions options;
    options.allowSave = true;
    options.proposedFileName = FromWin1252(RppState().reportTitleText);
    RunPreview(std::move(report), prompts, options);
}

void RunPrintBudget(const std::filesystem::path& programFolder, Prompts& prompts) {
    TfrmBudget report;
    LoadSettingsForReport(programFolder, prompts);
    report.ApplyReportSettings(RppState().settings);
    ShowReport(report.Generate(), prompts);
}

void ReportNotAvailable(const QString& reportTitle, Prompts& prompts) {
    prompts.Message(nullptr, QStringLiteral("Ketro Professional"),
                    QStringLiteral("The report \"%1\" is not yet available in this version "
                                   "of Ketro Professional.")
                        .arg(reportTitle),
                    PromptIcon::Information, kButtonOk);
}

bool HaveWidgetApplication(const char* entryPoint) {
    // A plain QGuiApplication fails this check as well, since qobject_cast needs a QApplication.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        return true;
    std::fprintf(stderr, "ketrorpp: %s needs a running QApplication to show its report\n",
                 entryPoint);
    return false;
}

}  // namespace ketro
