// SPDX-License-Identifier: MIT
// The relation between the two sides of an exercise: what it means for a sign, and how a book
// prints it.
#pragma once

#include <string_view>

namespace solver {

enum class Relation { Equal, Less, Greater, LessOrEqual, GreaterOrEqual };

// As a book prints it: "=", "<", ">", "≤", "≥".
constexpr std::string_view symbol(Relation relation) {
    switch (relation) {
    case Relation::Equal:
        return "=";
    case Relation::Less:
        return "<";
    case Relation::Greater:
        return ">";
    case Relation::LessOrEqual:
        return "\u2264";
    case Relation::GreaterOrEqual:
        return "\u2265";
    }
    return "=";
}

// With its sense changed, as dividing both sides by a negative number changes it.
constexpr Relation turned(Relation relation) {
    switch (relation) {
    case Relation::Less:
        return Relation::Greater;
    case Relation::Greater:
        return Relation::Less;
    case Relation::LessOrEqual:
        return Relation::GreaterOrEqual;
    case Relation::GreaterOrEqual:
        return Relation::LessOrEqual;
    case Relation::Equal:
        break;
    }
    return relation;
}

// Whether a value of this sign (−1, 0 or 1) stands in the relation to 0.
constexpr bool holds(Relation relation, int sign) {
    switch (relation) {
    case Relation::Equal:
        return sign == 0;
    case Relation::Less:
        return sign < 0;
    case Relation::Greater:
        return sign > 0;
    case Relation::LessOrEqual:
        return sign <= 0;
    case Relation::GreaterOrEqual:
        return sign >= 0;
    }
    return false;
}

} // namespace solver
