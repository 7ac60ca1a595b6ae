// SPDX-License-Identifier: MIT
// A number the calculation shows, rounded once to each form the program needs.
#pragma once

#include <string>
#include <string_view>

namespace solver {

// The most decimals a value may be rounded to beside its exact form.
inline constexpr int kMostPlaces = 15;

// An exact real number rounded once to each form the program needs.
struct Rounded {
    bool negative = false;
    std::string digits = "0"; // its 15 significant digits, correctly rounded (ties to even)
    long exponent = 0;        // the decimal exponent of the first digit
    double nearest = 0;       // the nearest double; +-infinity beyond the double range

    // The text a box shows, with the locale's decimal separator; zero is "0", never "-0".
    std::string text(std::string_view decimalSeparator) const;
    // The exact value's sign: -1, 0 or 1, however far below the doubles the value lies.
    int sign() const;
    Rounded negated() const;
};

} // namespace solver
