#include "Commands.h"

namespace ketro::cli {

int CmdRun(const Args&) { return Fail("this command is not available yet"); }
int CmdData(const Args&) { return Fail("this command is not available yet"); }
int CmdTarget(const Args&) { return Fail("this command is not available yet"); }

}  // namespace ketro::cli
