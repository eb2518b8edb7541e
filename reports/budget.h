#pragma once
// The 10-20-70 budget sheet: a fixed one-page advice sheet whose only variable part is the
// footer of the report settings.

#include "ProRptGlobs.h"
#include "ReportFrame.h"
#include "ReportPage.h"
#include "ketrorpp.h"

namespace ketro {

class TfrmBudget {
public:
    static constexpr const char* kReportTitle = "10-20-70 Budget";

    // The footer only: the sheet has no shaded elements.
    void ApplyReportSettings(const ReportSettings& settings);
    // Lays the sheet out (one US Letter page, portrait).
    ReportDocument Generate() const;

private:
    FooterContent footer_;
};

// The laid-out sheet with the footer of `settings`, without showing any window (the
// command-line tool and the tests; needs a QGuiApplication for measuring text).
KETRORPP_EXPORT ReportDocument BuildBudgetReport(const ReportSettings& settings);

}  // namespace ketro
