#pragma once
// Helpers for the debt analysis, calculator and their command-line tests.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DebtAnalysis.h"
#include "Plan.h"
#include "plan_test_support.h"

namespace ketro::analysistest {

// A debt as the creditor entry dialog would return it.
inline CreditorEntry Debt(double apr, double balance, double payment,
                          std::uint8_t kind = kCreditCard, const std::string& name = "Visa") {
    return testing::Entry(name, apr, balance, payment, kind);
}

// SP first, then the others against it, as the window does once all four are pressed.
inline std::array<PlanResult, 4> RunAll(const CreditorEntry& debt, int plus) {
    std::array<PlanResult, 4> r;
    r[0] = CalculatePlan(AnalysisPlan::SP, debt, plus, PlanResult{});
    for (AnalysisPlan p : {AnalysisPlan::SPP, AnalysisPlan::CP, AnalysisPlan::CPP}) {
        r[static_cast<std::size_t>(p)] = CalculatePlan(p, debt, plus, r[0]);
    }
    return r;
}

using testing::Slurp;

// Splits on CR LF, insisting that every line ends with it.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF at the end: " << bytes.substr(start);
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A fresh scratch folder per test, removed afterwards.
using Scratch = testing::ScratchFolder;

}  // namespace ketro::analysistest
