/*
 * Reads today's local date through the C library and gives month 1..12, four-digit year and
 * English month abbreviations.
 */
#include "Datelib.h"

#include <ctime>

namespace ketro {

namespace {
std::tm Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace

// tm_mon counts from 0, hence +1.
int CurrentMonth() { return Today().tm_mon + 1; }
int CurrentYear() { return Today().tm_year + 1900; }

std::string MonthAbbreviation(int month) {
    static const char* const kNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return {};
    return kNames[month - 1];
}

}  // namespace ketro
