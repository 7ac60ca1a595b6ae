// SPDX-License-Identifier: MIT
// An exercise's text read into a tree: its numbers (through the boxes' own reader), the unknown,
// sums, products (a sign between the factors or none), quotients, powers and brackets, each with
// its place in the text; or why it cannot be read, and where.
#pragma once

#include "solver/exercise/relation.h"

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// The longest exercise read, in characters, and the deepest its brackets may go: the boxes'
// limits.
inline constexpr std::size_t kLongestExercise = 1000;
inline constexpr int kDeepestBrackets = 100;

} // namespace solver

namespace solver::reading {

// Why an exercise cannot be read, and where: in characters from 0, and how many.
struct Refusal {
    std::string message;
    std::size_t at = 0;
    std::size_t span = 0;
};

// The exercise as read: a tree of its numbers, the unknown, sums, products, quotients, powers
// and brackets, each with its place in the text.
struct Node {
    enum class Kind { Number, Unknown, Sum, Product, Quotient, Power, Negative, Group };
    Kind kind = Kind::Number;
    Node() = default;
    explicit Node(Kind k) : kind(k) {}
    std::vector<Node> parts;
    std::vector<bool> minus;     // of a Sum: whether each part is subtracted
    std::vector<bool> explicit_; // of a Product: whether a sign stands before each part
    std::string text;            // a Number as typed, the exponent of a Power
    mpq_class value;             // a Number's
    std::size_t at = 0, span = 0;
};

// Whether the unknown, or a bracket, stands anywhere in node.
bool holdsUnknown(const Node& node);
bool holdsBrackets(const Node& node);

// The two sides of an exercise, and its unknown's letter ("" where it has none).
struct Read {
    Node left;
    std::optional<Node> right; // nothing where no relation was typed
    Relation relation = Relation::Equal;
    std::string unknown;
};

// Reads typed (UTF-8): at most kLongestExercise characters, brackets kDeepestBrackets deep; a
// byte-order mark before it and line ends after it are left out, and places count from its
// first character all the same. The unknown is a letter from a to z, upper or lower case, or ñ.
// Throws Refusal for anything it does not read.
Read read(std::string_view typed);

// Whether text is well-formed UTF-8.
bool wellFormed(std::string_view text);

// Well-formed typed text as a line may show it: without the byte-order mark before it and the
// line ends after it that a paste from a file brings, each character that shows nothing named by
// its code, «U+0001».
std::string visible(std::string_view typed);

} // namespace solver::reading
