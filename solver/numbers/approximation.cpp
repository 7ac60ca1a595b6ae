// SPDX-License-Identifier: MIT
// A value rounded to the decimals asked for.
#include "solver/numbers/approximation.h"

#include "runtime/number_text.h"
#include "solver/numbers/integer_equation.h"
#include "solver/numbers/notation.h"

namespace solver {

Surd surdOf(const mpq_class& value) {
    return Surd{.u = value.get_num(), .z = value.get_den()};
}

Approximation approximately(const Surd& x, int places, std::string_view separator) {
    const Fixed fixed = toDecimals(x, places);
    const bool tiny = fixed.units == 0 && !fixed.exact && toDecimals(x, kMostPlaces).units == 0;
    // Switches to significant digits and a power of ten when the value rounds to 0 here and still
    // at kMostPlaces without being exact, or when units reach 10^(15+places), which is 16 or more
    // digits before the separator (places 2: units ≥ 10^17).
    if (tiny || fixed.units >= power(10, 15 + places)) {
        const Rounded value = rounded(x);
        // The number the rounded text stands for, digits × 10^(exponent + 1 − digit count),
        // compared with x for exact.
        const mpq_class written =
            scaled(mpq_class(mpz_class(value.digits) * (value.negative ? -1 : 1)),
                   value.exponent + 1 - static_cast<long>(value.digits.size()));
        const std::string boxText = value.text(separator);
        return {runtime::typeset(boxText), notation::number(boxText), equals(x, written),
                value.negative};
    }
    // An exact value with its own decimals: as many as its last one that is not 0.
    std::string digits = fixed.units.get_str();
    // An exact 0 gets no decimals. An exact value drops trailing zeros: 0.5 at places 2 has units
    // 50, which becomes "5" with one decimal, written "0,5".
    std::size_t shown = fixed.exact && fixed.units == 0 ? 0 : static_cast<std::size_t>(places);
    while (fixed.exact && shown > 0 && digits.back() == '0') {
        digits.pop_back();
        --shown;
    }
    // The minus shows only for nonzero units, so a value that rounds to 0 reads "0"; the sign
    // stays in negative.
    const std::string text =
        runtime::typeset(std::string(fixed.negative && fixed.units != 0 ? "-" : "")
                             .append(runtime::withPoint(digits, shown, separator)));
    return {text, Math(text), fixed.exact, fixed.negative};
}

} // namespace solver
