#pragma once
// The blank client worksheet: one US Letter page of empty framed boxes on which an adviser
// writes down a client's details, plan settings and up to thirty debts by hand. It carries
// no data, no report settings and no footer.

#include "ReportPage.h"
#include "ketropro.h"

namespace ketro {

class TfrmWorkSheet {
public:
    // One band that fills the page.
    ReportDocument Generate() const;
};

// The laid-out worksheet, without showing any window (the command-line tool and the tests;
// needs a QGuiApplication for measuring text).
KETROPRO_EXPORT ReportDocument BuildWorkSheetReport();

}  // namespace ketro
