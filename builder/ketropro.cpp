// The library's entry points: the program calls them by name, each returning when its
// window has closed.
#include "ketropro.h"

#include <QApplication>
#include <cstdio>

#include "ProRptGlobs.h"
#include "Prompts.h"
#include "Worksheet.h"
#include "prev1_32.h"

namespace ketro {

namespace {

bool HaveWidgetApplication(const char* entryPoint) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        return true;
    std::fprintf(stderr, "ketropro: %s needs a running QApplication to show its window\n",
                 entryPoint);
    return false;
}

}  // namespace

// This library's own settings and personal message (the report builder edits them).
ReportLibraryState& ProState() {
    static ReportLibraryState state;
    return state;
}

}  // namespace ketro

extern "C" {

void ReportBuilder(char) {
    if (!ketro::HaveWidgetApplication("ReportBuilder"))
        return;
    ketro::QtPrompts prompts;
    prompts.Message(nullptr, QStringLiteral("Ketro Professional"),
                    QStringLiteral("The Report Builder is not yet available in this version "
                                   "of Ketro Professional."),
                    ketro::PromptIcon::Information, ketro::kButtonOk);
}

// No settings are loaded and no data directory is used: the sheet is blank.
void PrintWorkSheet() {
    if (!ketro::HaveWidgetApplication("PrintWorkSheet"))
        return;
    ketro::QtPrompts prompts;
    ketro::PreviewOptions options;
    options.allowSave = false;
    ketro::RunPreview(ketro::BuildWorkSheetReport(), prompts, options);
}

}  // extern "C"
