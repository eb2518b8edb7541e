#pragma once
// The rules the creditor entry dialog applies to a debt before accepting it.

#include <cstdint>

namespace ketro {

// The payment the OK check asks for: the month's interest plus 0.1 % of the balance plus
// one for a card (never below the payment), the month's interest plus five for a loan,
// never below 15. `wholeBalance` and `wholePayment` are the whole-number parts of the
// cent-rounded field values; `apr` is the APR field's value to four decimals, at least 0.
long double RequiredPayment(std::uint8_t kind, long double wholeBalance, long double wholePayment,
                            long double apr);

}  // namespace ketro
