#include "Commands.h"

namespace ketro::cli {

int CmdAnalysis(const Args&) { return Fail("this command is not available yet"); }
int CmdCalc(const Args&) { return Fail("this command is not available yet"); }

}  // namespace ketro::cli
