#pragma once
// The ketro command-line tool's commands. Each takes the arguments after the command word
// and returns the exit status: 0 done, 1 the command failed (one line on stderr), 2 wrong
// usage (one line on stderr).

#include <string>
#include <vector>

namespace ketro::cli {

using Args = std::vector<std::string>;

int CmdShow(const Args& args);      // ketro show PLAN.KPF
int CmdSort(const Args& args);      // ketro sort PLAN.KPF [--strategy N] -o OUT.KPF
int CmdRun(const Args& args);       // ketro run PLAN.KPF [--pledge P]
int CmdData(const Args& args);      // ketro data PLAN.KPF --out DIR [...]
int CmdTarget(const Args& args);    // ketro target PLAN.KPF --months N
int CmdAnalysis(const Args& args);  // ketro analysis PLAN.KPF --debt N [--plus P] [--out DIR]
int CmdCalc(const Args& args);      // ketro calc OPTION IN1 IN2 IN3 [IN4] [--out DIR]
int CmdPdf(const Args& args);       // ketro pdf REPORT ... -o FILE.pdf

// Shared helpers for the commands (CliSupport.cpp).
int Fail(const std::string& message);   // prints "ketro: message", returns 1
int Usage(const std::string& message);  // prints "ketro: message" and the usage hint, returns 2
// Finds "--name VALUE" (or "-o VALUE"); removes both from args. Returns false when absent;
// sets `missingValue` when the option is the last argument.
bool TakeOption(Args& args, const std::string& name, std::string& value, bool& missingValue);
// Strict number readers for options: the whole text must be a number.
bool ReadInt(const std::string& text, long long& value);
bool ReadDouble(const std::string& text, double& value);
std::string UsageText();

}  // namespace ketro::cli
