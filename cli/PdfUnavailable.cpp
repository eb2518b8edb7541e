#include "Commands.h"

namespace ketro::cli {

// Built without the report libraries (the Qt-free configuration).
int CmdPdf(const Args&) { return Fail("this build has no reports; PDF output is not available"); }

}  // namespace ketro::cli
