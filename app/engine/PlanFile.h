#pragma once
// The file commands' engine side: opening a plan file into the open plan and saving it.
// The dialogs and the save question are the main window's.

#include <string>

#include "Plan.h"
#include "Status.h"

namespace ketro {

// Open: checks the file (size, then marker), reads it, unpacks it, limits what a foreign
// file could hold (count to 0..30), normalises the start year, sets the file name and clears
// the modified flags. On any failure the plan is exactly as it was and the Status says why.
Status OpenPlan(Plan& plan, const std::string& path);

// Save to `path` (already through SaveAsFileName when it came from Save As): packs the plan
// and replaces the file safely. On success the file name becomes `path` and the modified
// flags are cleared; on failure the old file is whole, the plan keeps its file name and
// stays modified, and the Status says why.
Status SavePlan(Plan& plan, const std::string& path);

// The save question's text: "Save changes to NAME?" or, without a file name,
// "Changes have been made.  Do you wish to save these changes?".
std::string SaveQuestionText(const Plan& plan);
// Whether New, Open and exit must ask it: modified and at least one entry.
bool SaveQuestionDue(const Plan& plan);

}  // namespace ketro
