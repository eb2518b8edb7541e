#pragma once
// Helpers for the debt analysis, calculator and their command-line tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DebtAnalysis.h"
#include "Plan.h"

namespace ketro::analysistest {

// A debt as the creditor entry dialog would return it.
inline CreditorEntry Debt(double apr, double balance, double payment,
                          std::uint8_t kind = kCreditCard, const std::string& name = "Visa") {
    CreditorEntry e;
    e.name = name;
    e.apr = apr;
    e.balance = balance;
    e.payment = payment;
    e.minPayment = kind == kCreditCard ? 15.0 : payment;
    e.paymentRatio = balance == 0 ? 0 : payment / balance;
    e.kind = kind;
    return e;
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

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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
class Scratch : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("ketro-analysis-" + std::string(info->test_suite_name()) + "-" + info->name() +
                "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

}  // namespace ketro::analysistest
