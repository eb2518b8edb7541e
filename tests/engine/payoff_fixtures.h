#pragma once
// Small plans for the payoff, pledge and data-file tests.

#include <cmath>
#include <initializer_list>
#include <string>

#include "Plan.h"

namespace ketro::testing {

struct Debt {
    std::string name;
    double apr;
    double balance;
    double payment;
    std::uint8_t kind = kCreditCard;
};

// Entries as the creditor entry dialog makes them: a card's minimum is 15.00, a loan's is its
// payment; the payment ratio is payment / balance.
inline CreditorList MakeList(std::initializer_list<Debt> debts) {
    CreditorList list;
    for (const Debt& d : debts) {
        CreditorEntry& e = list.entries[list.count++];
        e.name = d.name;
        e.apr = d.apr;
        e.balance = d.balance;
        e.payment = d.payment;
        e.minPayment = d.kind == kCreditCard ? 15.0 : d.payment;
        e.paymentRatio = d.balance == 0 ? 0 : d.payment / d.balance;
        e.kind = d.kind;
    }
    return list;
}

inline PlanSettings MakeSettings(int month, int year, double pledge = 0,
                                 std::uint8_t plan = kImmediate, std::uint8_t strategy = 0) {
    PlanSettings s;
    s.startMonth = month;
    s.startYear = year;
    s.pledge = pledge;
    s.repaymentPlan = plan;
    s.strategy = strategy;
    return s;
}

// A household of 30 debts: a mortgage, long loans and a few cards, with payments that
// amortise each loan over about 30 years, so that the accelerated run with no pledge needs
// about 360 months.
inline CreditorList ThirtyDebts() {
    CreditorList list;
    for (int i = 0; i < 30; ++i) {
        CreditorEntry& e = list.entries[list.count++];
        e.name = "Creditor " + std::to_string(i + 1);
        if (i % 10 == 9) {  // a card paying 3 % of its balance
            e.apr = 17.9 + i * 0.1;
            e.balance = 900 + 37.5 * i;
            e.payment = std::ceil(e.balance * 3) / 100;
            e.kind = kCreditCard;
        } else {
            e.apr = i == 0 ? 6.5 : 4.0 + (i % 9) * 0.75;
            e.balance = i == 0 ? 180000 : 5000 + 1250.0 * i;
            const double r = e.apr / 1200;
            const double level = e.balance * r / (1 - std::pow(1 + r, -360.0));
            e.payment = std::ceil(level * 100) / 100;
            e.kind = kLoanMortgage;
        }
        e.minPayment = e.kind == kCreditCard ? 15.0 : e.payment;
        e.paymentRatio = e.payment / e.balance;
    }
    return list;
}

}  // namespace ketro::testing
