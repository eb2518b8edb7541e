/*
 * Shared helpers for the ketro commands: the usage text, two error printers that return exit
 * status 1 or 2, and option and number parsing. A command copies its arguments and pulls out its
 * options with TakeOption first, so that only positional arguments remain. It then checks the
 * option values with ReadInt or ReadDouble, which accept a text only when all of it is a number.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "Commands.h"

namespace ketro::cli {

std::string UsageText() {
    return "usage: ketro COMMAND ...\n"
           "  show PLAN.KPF                                  the plan as the main window lists it\n"
           "  sort PLAN.KPF [--strategy N] -o OUT.KPF        put the debts in strategy order\n"
           "  run PLAN.KPF [--pledge P]                      normal and accelerated payoff\n"
           "  data PLAN.KPF --out DIR [--pledge P] [--currency C] [--rate R]\n"
           "                                                 write the report data files\n"
           "  target PLAN.KPF --months N                     pledge that pays off in N months\n"
           "  analysis PLAN.KPF --debt N [--plus P] [--out DIR]\n"
           "                                                 the four payment plans of one debt\n"
           "  calc OPTION IN1 IN2 IN3 [IN4] [--out DIR]      loan and investment calculators\n"
           "  pdf budget|worksheet -o FILE.pdf               write a report as PDF\n";
}

int Fail(const std::string& message) {
    std::cerr << "ketro: " << message << "\n";
    return 1;
}

int Usage(const std::string& message) {
    std::cerr << "ketro: " << message << " (run ketro without arguments for usage)\n";
    return 2;
}

// Only the first occurrence is taken. A second one stays in args for the command's leftover check.
// A trailing name is removed by itself with missingValue set, so a false return means either
// absent or no value. Example: {"a.kpf","--pledge","50"} yields "50" and leaves {"a.kpf"}.
bool TakeOption(Args& args, const std::string& name, std::string& value, bool& missingValue) {
    missingValue = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) {
            missingValue = true;
            args.erase(args.begin() + static_cast<long>(i));
            return false;
        }
        value = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return true;
    }
    return false;
}

bool ReadInt(const std::string& text, long long& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars refuses a leading '+' or blank and out-of-range values, and the ptr check rejects
    // trailing text such as "12x".
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

bool ReadDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod alone would accept a numeric prefix, "inf" or "nan". The end check and isfinite
    // reject all three.
    return end == text.c_str() + text.size() && std::isfinite(value);
}

}  // namespace ketro::cli
