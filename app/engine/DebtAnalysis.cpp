/*
 * Runs one debt through one of four payment plans month by month, then turns the results into
 * panel texts, chart values and the lines of analysis.sum. CalculatePlan builds a Run whose
 * Execute steps months until the balance reaches zero, the month limit is hit or the balance stops
 * falling, reporting progress through the optional observer. The SP result has to be computed
 * first and passed to the other three plans, because their savings are measured against it. The
 * text, chart and file functions only format finished results, and the two writers put the lines
 * into a file.
 */
#include "DebtAnalysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "FileIo.h"
#include "KglobalsPro.h"
#include "Strstuff.h"

namespace ketro {

namespace fs = std::filesystem;

namespace {

// Whole numbers of any size as grouped text. Amounts from a damaged plan file can exceed
// what a 64-bit integer holds; those are written plainly rather than converted unsafely.
std::string GroupedWhole(double wholeValue) {
    // Infinite or NaN amounts give an empty text, not a number.
    if (!std::isfinite(wholeValue))
        return std::string();
    // Below 9e18 the value fits an int64 (whose limit is about 9.22e18), so the usual grouped
    // formatter is used; the cast drops any fraction.
    if (std::fabs(wholeValue) < 9.0e18) {
        return FormatWhole(static_cast<std::int64_t>(wholeValue));
    }
    // The largest finite double has 309 integer digits, so 400 characters hold any fixed,
    // zero-decimal output with its sign; these large values are written without grouping.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, wholeValue, std::chars_format::fixed, 0);
    return std::string(buffer, written.ptr);
}

std::string CurrencyWhole(double wholeValue, char currency) {
    return std::string(1, currency) + GroupedWhole(wholeValue);
}

bool IsPlus(AnalysisPlan plan) {
    return plan == AnalysisPlan::SPP || plan == AnalysisPlan::CPP;
}

// One plan's run over one debt.
class Run {
public:
    Run(AnalysisPlan plan, const CreditorEntry& debt, int plusAmount,
        const AnalysisObserver& observer)
        : plan_(plan), debt_(debt), plus_(plusAmount), observer_(observer) {}

    // The result is built up in result_ and returned at either the end or a Stop, so a stopped run
    // still carries the figures reached so far.
    PlanResult Execute(const PlanResult& sp) {
        result_.state = PlanState::Running;
        if (!std::isfinite(debt_.apr) || !std::isfinite(debt_.balance) ||
            !std::isfinite(debt_.payment) || !std::isfinite(debt_.minPayment) ||
            !std::isfinite(debt_.paymentRatio)) {
            return Stop("The figures of this debt are not valid numbers.");
        }
        // Written as a negated comparison so that zero and negative balances are rejected alike.
        if (!(debt_.balance > 0))
            return Stop("This debt has no balance to pay off.");

        // APR in percent a year to a monthly fraction: 18 % gives 18 / 1200 = 0.015.
        rate_ = debt_.apr / 1200;
        balance_ = startBalance_ = debt_.balance;

        // Month 1 pays the base payment whatever the kind of debt.
        MonthStep(BasePayment());
        // Published after month 1 even when that month already paid the debt off, with the gauge
        // held at 99.
        Publish(Publication::Progress, Gauge());

        while (balance_ > 0) {
            // The limit is checked before each further month, so a run makes at most
            // kMaxAnalysisMonths payments.
            if (result_.months >= kMaxAnalysisMonths) {
                return Stop("This debt is not paid off within " + FormatWhole(kMaxAnalysisMonths) +
                            " payments; the calculation was stopped.");
            }
            const double before = balance_;
            MonthStep(NextPayment());
            // SP's average is refreshed every month so that the Figures publications carry a
            // current value.
            if (plan_ == AnalysisPlan::SP)
                SetAveragePayment();
            // From month 2 on the payment depends on the balance alone, so a month that
            // does not bring the balance down repeats for ever.
            if (balance_ > 0 && balance_ >= before) {
                return Stop(
                    "The payment never pays off this debt: the balance does not go "
                    "down from month to month.");
            }
            // Every 12th payment, e.g. months 12, 24 and 36, publishes the running figures.
            if (result_.months % 12 == 0)
                Publish(Publication::Figures, Gauge());
        }

        // Needed as well as the in-loop update, because a debt paid off in month 1 never enters
        // the loop.
        if (plan_ == AnalysisPlan::SP)
            SetAveragePayment();
        result_.progress = 100;
        result_.state = PlanState::Completed;
        if (plan_ != AnalysisPlan::SP && sp.state == PlanState::Completed) {
            // Example: SP takes 275 months and this plan 190, so the difference of 85 gives 7
            // years and 1 month saved.
            const int difference = sp.months - result_.months;
            result_.yearsSaved = difference / 12;
            result_.monthsSaved = difference % 12;
            // CPP compares whole amounts: both totals are rounded before the subtraction.
            result_.moneySaved = plan_ == AnalysisPlan::CPP
                                     ? Round(sp.totalPaid) - Round(result_.totalPaid)
                                     : sp.totalPaid - result_.totalPaid;
            result_.savingsKnown = true;
        }
        Publish(Publication::Final, 100);
        return result_;
    }

private:
    // SPP and CPP add the plus amount to the entered payment; SP and CP use the entered payment as
    // it stands.
    double BasePayment() const { return IsPlus(plan_) ? debt_.payment + plus_ : debt_.payment; }

    // The payment of every month after the first; balance_ is still before this month's
    // interest.
    double NextPayment() const {
        const double base = BasePayment();
        if (plan_ == AnalysisPlan::CP || plan_ == AnalysisPlan::CPP)
            return base;
        // Loans keep the constant base payment under SP and SPP too; only credit cards follow the
        // balance.
        if (debt_.kind != kCreditCard)
            return base;
        // A statement payment is the balance times the payment ratio, rounded to cents: a balance
        // of 4,000 at a ratio of 0.02 gives 80. A base equal to the minimum is kept unchanged.
        double p = base != debt_.minPayment ? RoundToCents(balance_ * debt_.paymentRatio) : base;
        if (p < debt_.minPayment)
            p = debt_.minPayment;
        // Under SPP the plus amount is added after the minimum floor, so it is always paid on top
        // of the statement figure.
        if (plan_ == AnalysisPlan::SPP)
            p = p + plus_;
        return p;
    }

    // Interest, rounded to cents, is added before the payment. Example: a balance of 1,000 at
    // 0.015 earns 15, and a payment of 50 leaves 965. A payment at or above the grown balance is
    // cut to that balance, so the last month ends at exactly zero.
    void MonthStep(double p) {
        const double interest = RoundToCents(balance_ * rate_);
        balance_ = balance_ + interest;
        if (p >= balance_)
            p = balance_;  // the last payment
        balance_ = balance_ - p;
        // Goes down when a payment is less than the month's interest.
        principal_ += p - interest;
        result_.totalInterest += interest;
        result_.totalPaid += p;
        result_.months += 1;
        // Repaid principal as a percentage of the starting balance: 250 repaid of 1,000 gives 25.
        const double progress = Round(principal_ * 100 / startBalance_);
        // A stuck run can repay less than nothing; keep the gauge in its range.
        result_.progress =
            std::isnan(progress) ? 0 : static_cast<int>(std::clamp(progress, 0.0, 100.0));
    }

    void SetAveragePayment() {
        // Truncated to cents, not rounded: 1,234.5678 becomes 1,234.56. months is at least 1 here,
        // since month 1 always runs first.
        result_.averagePayment = std::trunc(result_.totalPaid / result_.months * 100) / 100;
    }

    // Holds partial publications below 100, so only a completed run's Final shows a full gauge.
    int Gauge() const { return std::min(result_.progress, 99); }

    void Publish(Publication kind, int gauge) {
        if (observer_)
            observer_(kind, gauge, result_);
    }

    PlanResult Stop(std::string message) {
        result_.state = PlanState::Stopped;
        result_.message = std::move(message);
        result_.savingsKnown = false;
        Publish(Publication::Final, Gauge());
        return result_;
    }

    AnalysisPlan plan_;
    // debt_ and observer_ are references to the caller's objects; CalculatePlan keeps the Run
    // local, so it never outlives them.
    const CreditorEntry& debt_;
    int plus_;
    const AnalysisObserver& observer_;
    PlanResult result_;
    double rate_ = 0;
    double balance_ = 0;
    double startBalance_ = 0;
    double principal_ = 0;
};

}  // namespace

const char* PlanCode(AnalysisPlan plan) {
    switch (plan) {
        case AnalysisPlan::SP:
            return "SP";
        case AnalysisPlan::SPP:
            return "SPP";
        case AnalysisPlan::CP:
            return "CP";
        case AnalysisPlan::CPP:
            return "CPP";
    }
    return "";
}

std::string PlanTitle(AnalysisPlan plan, const std::string& plusAmountText) {
    switch (plan) {
        case AnalysisPlan::SP:
            return "Statement Payment";
        case AnalysisPlan::SPP:
            return "Statement Pmt Plus " + plusAmountText;
        case AnalysisPlan::CP:
            return "Constant Payment";
        case AnalysisPlan::CPP:
            return "Constant Pmt Plus " + plusAmountText;
    }
    return std::string();
}

std::string PlanFileTitle(AnalysisPlan plan, const std::string& plusAmountText) {
    switch (plan) {
        case AnalysisPlan::SP:
            return "Statement Payment";
        case AnalysisPlan::SPP:
            return "Statement Payment Plus " + plusAmountText;
        case AnalysisPlan::CP:
            return "Constant Payment";
        case AnalysisPlan::CPP:
            return "Constant Payment Plus " + plusAmountText;
    }
    return std::string();
}

std::string PlusAmountText(int plusAmount, char currency) {
    return FormatWholeCurrency(plusAmount, currency);
}

PlanResult CalculatePlan(AnalysisPlan plan, const CreditorEntry& debt, int plusAmount,
                         const PlanResult& sp, const AnalysisObserver& observer) {
    Run run(plan, debt, plusAmount, observer);
    return run.Execute(sp);
}

DebtHeaderTextSet DebtHeaderTexts(const CreditorEntry& debt, char currency) {
    DebtHeaderTextSet texts;
    texts.name = debt.name;
    texts.apr = TwoDecimalText(debt.apr) + "%";
    // Header amounts are truncated to whole units, whereas the plan figures in PlanTexts are
    // rounded.
    texts.balance = CurrencyWhole(std::trunc(debt.balance), currency);
    texts.payment = CurrencyWhole(std::trunc(debt.payment), currency);
    texts.minPayment = CurrencyWhole(std::trunc(debt.minPayment), currency);
    texts.paymentPercent = TwoDecimalText(debt.paymentRatio * 100) + "%";
    return texts;
}

PlanTextSet PlanTexts(AnalysisPlan plan, const PlanResult& result, char currency) {
    PlanTextSet texts;
    // Cleared and stopped plans leave every text empty.
    if (result.state == PlanState::Cleared || result.state == PlanState::Stopped)
        return texts;
    // SP shows plain digits ("1234"), the others grouped ("1,234").
    texts.totalPayments =
        plan == AnalysisPlan::SP ? std::to_string(result.months) : FormatWhole(result.months);
    texts.interestPaid = CurrencyWhole(Round(result.totalInterest), currency);
    texts.moneyPaid = CurrencyWhole(Round(result.totalPaid), currency);
    if (plan == AnalysisPlan::SP) {
        texts.averagePayment = CurrencyWhole(Round(result.averagePayment), currency);
    } else if (result.savingsKnown) {
        texts.moneySaved = CurrencyWhole(Round(result.moneySaved), currency);
        texts.yearsSaved = FormatWhole(result.yearsSaved);
        texts.monthsSaved = FormatWhole(result.monthsSaved);
    }
    return texts;
}

const char* ChartTitle(ChartView view) {
    return view == ChartView::LengthInMonths ? "Length in Months" : "Interest Cost";
}

std::array<double, 4> ChartValues(const std::array<PlanResult, 4>& results, ChartView view) {
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < results.size(); ++i) {
        const PlanResult& r = results[i];
        if (r.state == PlanState::Cleared || r.state == PlanState::Stopped)
            continue;
        // The value's index i matches the plan order SP, SPP, CP, CPP of the results array.
        values[i] = view == ChartView::LengthInMonths ? static_cast<double>(r.months)
                                                      : std::trunc(r.totalInterest);
    }
    return values;
}

std::vector<std::string> AnalysisSumLines(const DebtHeaderTextSet& header,
                                          const std::array<PlanTextSet, 4>& plans,
                                          const std::string& plusAmountText) {
    // Seven header lines, five for SP and six for each other plan: 7 + 5 + 3 × 6 = 30 lines.
    std::vector<std::string> lines = {
        "Individual Debt Summary",
        header.name,
        header.apr,
        header.balance,
        header.payment,
        header.minPayment,
        header.paymentPercent,
    };
    const auto timeLine = [](const PlanTextSet& t) {
        // With empty savings texts this still yields "yr mo", so each plan keeps its line count.
        return t.yearsSaved + "yr " + t.monthsSaved + "mo";
    };
    const PlanTextSet& sp = plans[0];
    lines.push_back(PlanFileTitle(AnalysisPlan::SP, plusAmountText));
    lines.insert(lines.end(), {sp.totalPayments, sp.interestPaid, sp.moneyPaid, sp.averagePayment});
    for (AnalysisPlan plan : {AnalysisPlan::SPP, AnalysisPlan::CP, AnalysisPlan::CPP}) {
        // The enum values 0..3 match the array order, so the cast picks the plan's own texts.
        const PlanTextSet& t = plans[static_cast<std::size_t>(plan)];
        lines.push_back(PlanFileTitle(plan, plusAmountText));
        lines.insert(lines.end(),
                     {t.totalPayments, t.interestPaid, t.moneyPaid, t.moneySaved, timeLine(t)});
    }
    return lines;
}

Status WriteAnalysisSum(const fs::path& programFolder, const std::vector<std::string>& lines) {
    // Stops at a folder that cannot be created, before any file is written.
    if (Status s = EnsureDataDirectory(programFolder); !s)
        return s;
    return WriteTextLines(DataDirectory(programFolder) / kAnalysisSumFileName, lines);
}

Status WriteAnalysisSumTo(const fs::path& directory, const std::vector<std::string>& lines) {
    std::error_code ec;
    // An existing folder is not an error; a file standing in its place is.
    fs::create_directories(directory, ec);
    if (ec) {
        return Status::Error("Cannot create the folder \"" + directory.string() +
                             "\": " + ec.message() + ".");
    }
    return WriteTextLines(directory / kAnalysisSumFileName, lines);
}

}  // namespace ketro
