// ketro pdf: writes a report as PDF without opening a window. The pages are laid out by the
// same builders the report libraries show in their preview, so the file holds what the
// preview shows.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Commands.h"
#include "ProRptGlobs.h"
#include "ProgramFolder.h"
#include "ReportOutput.h"
#include "Worksheet.h"
#include "budget.h"

namespace ketro::cli {

namespace {

// Qt's note about a missing XDG_RUNTIME_DIR (usual on servers) is noise for a script;
// everything else Qt says goes to stderr as usual.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// Text measuring and PDF output need a GUI application; without a display the offscreen
// platform serves.
std::unique_ptr<QGuiApplication> MakeApplication() {
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    qInstallMessageHandler(QuietMessages);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    static int argc = 1;
    static char name[] = "ketro";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int CmdPdf(const Args& arguments) {
    Args args = arguments;
    std::string output;
    bool missingValue = false;
    if (!TakeOption(args, "-o", output, missingValue)) {
        return Usage(missingValue ? "-o needs a file name" : "pdf needs -o FILE.pdf");
    }
    if (output.empty())
        return Usage("-o needs a file name");
    if (args.size() != 1)
        return Usage("pdf needs one report name: budget or worksheet");
    const std::string report = args[0];
    if (report != "budget" && report != "worksheet") {
        return Usage("unknown report '" + report + "' (budget or worksheet)");
    }

    auto application = MakeApplication();
    ReportDocument document;
    if (report == "budget") {
        // The footer lines as the report builder saved them; reading here never rewrites the
        // settings files.
        ReportLibraryState state;
        ReadReportSettings(ProgramFolder(), state);
        document = BuildBudgetReport(state.settings);
    } else {
        document = BuildWorkSheetReport();
    }
    QString error;
    if (!WriteReportPdf(document, QString::fromLocal8Bit(output.c_str()), &error)) {
        return Fail(error.isEmpty() ? "cannot write " + output : error.toLocal8Bit().toStdString());
    }
    return 0;
}

}  // namespace ketro::cli
