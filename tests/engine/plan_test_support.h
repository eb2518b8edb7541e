/*
 * Builds test data and scratch files for the plan tests. Entry fills in a creditor entry with its
 * minimum payment and payment ratio, Slurp and Put read and write whole files as raw bytes, and
 * Bytes turns a record into a string for byte-for-byte comparison. ScratchFolder gives each test
 * its own temporary folder, created in SetUp and removed in TearDown.
 */
#pragma once
// Helpers shared by the plan, plan file, preferences, sort and command-line tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Plan.h"

namespace ketro::testing {

inline CreditorEntry Entry(const std::string& name, double apr, double balance, double payment,
                           std::uint8_t kind = kCreditCard) {
    CreditorEntry e;
    e.name = name;
    e.apr = apr;
    e.balance = balance;
    e.payment = payment;
    // Credit cards get a minimum payment of 15, other kinds their payment.
    e.minPayment = kind == kCreditCard ? 15.0 : payment;
    // A zero balance gives ratio 0 rather than a division by zero.
    e.paymentRatio = balance == 0 ? 0 : payment / balance;
    e.kind = kind;
    return e;
}

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Put(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string Bytes(const PlanRecord& record) {
    return std::string(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size());
}

// A fresh scratch folder per test, removed afterwards.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep parallel runs apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("ketro-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // Owner rights come back first so a folder a test made read-only can be removed; the error
        // code keeps TearDown from throwing.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

}  // namespace ketro::testing
