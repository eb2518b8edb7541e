#include "CreditorRules.h"

#include <algorithm>
#include <cmath>

#include "Plan.h"

namespace ketro {

long double RequiredPayment(std::uint8_t kind, long double wholeBalance, long double wholePayment,
                            long double apr) {
    if (apr < 0)
        apr = 0;
    const long double r = apr / 1200.0L;
    long double required;
    if (kind == kLoanMortgage) {
        // The month's interest plus five.
        required = apr > 0 ? std::trunc(wholeBalance * r) + 5 : 5;
    } else {
        // The month's interest, 0.1 % of the balance and one; never less than the payment.
        required = apr > 0 ? std::trunc(wholeBalance * (r + 0.001L)) + 1 : wholePayment;
        required = std::max(required, wholePayment);
    }
    return std::max(required, 15.0L);
}

}  // namespace ketro
