// SPDX-License-Identifier: MIT
#include "solver/student.h"

#include "runtime/number_text.h"
#include "solver/integer_equation.h"

namespace solver {

Surd surdOf(const mpq_class& value) {
    return Surd{.u = value.get_num(), .z = value.get_den()};
}

Approximation approximately(const Surd& x, int places, std::string_view separator) {
    const Fixed fixed = toDecimals(x, places);
    const auto unitsPlaces = static_cast<std::size_t>(places);
    // tiny means the value rounds to 0 at places without being 0, and still rounds to 0 at
    // kMostPlaces, so no decimals shown would hold a digit of it.
    const bool tiny = fixed.units == 0 && !fixed.exact && toDecimals(x, kMostPlaces).units == 0;
    // The same happens for a whole part of more than 15 digits: at 2 places, units of 10¹⁷ or more
    // mean a whole part of 10¹⁵ or more.
    if (tiny || fixed.units >= power(10, 15 + places)) {
        const Rounded value = rounded(x);
        const mpq_class written =
            scaled(mpq_class(mpz_class(value.digits) * (value.negative ? -1 : 1)),
                   value.exponent + 1 - static_cast<long>(value.digits.size()));
        const std::string boxText = value.text(separator);
        return {runtime::typeset(boxText), notation::number(boxText), equals(x, written),
                value.negative};
    }
    std::string digits = fixed.units.get_str();
    // Padding keeps at least one whole digit: units 5 at 3 places become "0005", split into "0"
    // and "005".
    if (digits.size() <= unitsPlaces)
        digits.insert(0, unitsPlaces + 1 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - unitsPlaces);
    std::string fraction = digits.substr(digits.size() - unitsPlaces);
    // An exact value loses its trailing zeros, "0,500" becoming "0,5". A whole one loses all of
    // them and gets no separator.
    if (fixed.exact)
        fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text =
        notation::minusSign(fixed.negative && fixed.units != 0) + runtime::grouped(whole);
    if (!fraction.empty())
        text.append(separator).append(fraction);
    return {text, Math(text), fixed.exact, fixed.negative};
}

// "F ≈ 2,62", "F = 0,125", or F alone where it is a plain number.

} // namespace solver
