#pragma once
// Today's month and year, and the month abbreviations.

#include <string>

namespace ketro {

int CurrentMonth();  // 1..12, local date
int CurrentYear();   // four digits, local date
// "Jan".."Dec" for 1..12; an empty text for anything else.
std::string MonthAbbreviation(int month);

}  // namespace ketro
