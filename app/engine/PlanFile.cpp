/*
 * Moves a plan between memory and its file. OpenPlan checks, reads and unpacks into a copy of the
 * plan, and swaps the copy in only after every step succeeds. SavePlan packs into a copy of the
 * record, and commits the record, file name and cleared flags only after the write succeeds. The
 * save question helpers read the name and the flag that these two keep.
 */
#include "PlanFile.h"

#include <filesystem>

#include "Datelib.h"

namespace ketro {

Status OpenPlan(Plan& plan, const std::string& path) {
    Status check = CheckPlanFile(path);
    if (!check)
        return check;
    // Everything happens on a copy, so that a failure leaves the open plan as it was.
    Plan opened = plan;
    Status read = ReadPlanFile(path, opened.record);
    if (!read)
        return read;
    RecordToList(opened.record, opened);  // holds the count to 0..30
    NormaliseStartYear(opened.settings, CurrentYear());
    opened.fileName = path;
    opened.modified = false;
    opened.clientInfoChanged = false;
    plan = std::move(opened);
    return Status::Ok();
}

Status SavePlan(Plan& plan, const std::string& path) {
    // Packing into a copy leaves plan.record as it was if the write fails.
    PlanRecord packed = plan.record;
    ListToRecord(plan, packed);
    Status written = WritePlanFile(path, packed);
    if (!written)
        return written;
    plan.record = packed;
    plan.fileName = path;
    plan.modified = false;
    plan.clientInfoChanged = false;
    return Status::Ok();
}

std::string SaveQuestionText(const Plan& plan) {
    if (plan.fileName.empty())
        return "Changes have been made.  Do you wish to save these changes?";
    return "Save changes to " + std::filesystem::path(plan.fileName).filename().string() + "?";
}

bool SaveQuestionDue(const Plan& plan) {
    return plan.modified && plan.list.count > 0;
}

}  // namespace ketro
