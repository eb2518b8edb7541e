#include "Commands.h"

namespace ketro::cli {

int CmdShow(const Args&) { return Fail("this command is not available yet"); }
int CmdSort(const Args&) { return Fail("this command is not available yet"); }

}  // namespace ketro::cli
