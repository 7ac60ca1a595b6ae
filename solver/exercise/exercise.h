// SPDX-License-Identifier: MIT
// An exercise as the book prints it, "x(x − 1) = 2(x + 2)", read whole and brought to
// a·x² + b·x + c = 0 with the steps the class writes: quitar paréntesis, quitar denominadores,
// transponer términos, reducir términos semejantes; then what kind of equation it is.
#pragma once

#include "solver/exercise/exercise_reading.h"
#include "solver/exercise/inequality.h"
#include "solver/graph/graph.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

class Resolution;

// The highest degree the expansion may reach on its way; an exercise whose terms go higher
// before they cancel is refused as of that degree.
inline constexpr int kHighestDegree = 16;

// A step from the exercise as typed to its general form: what is done, with the number it is
// done with (the m.c.m. the sides are multiplied by, the number they are divided by), and the
// equation it leaves, its right side empty for 0.
struct Step {
    enum class Kind { RemoveBrackets, RemoveDenominators, Transpose, CollectTerms, DivideBy };
    Kind kind = Kind::CollectTerms;
    std::vector<Term> left, right;
    Relation relation = Relation::Equal;
    mpq_class by = 1;
};

struct Exercise {
    enum class Kind {
        SecondDegree,
        FirstDegree,
        Identity,
        NoSolution,
        Inequality,
        Biquadratic,
        Error
    };
    Kind kind = Kind::Error;
    // The steps from the exercise as read to its general form, each one that changes it.
    std::vector<Step> steps;
    // The lines, each a step: the exercise as read, the steps that change it, the general form;
    // for a first-degree equation its solution, for an identity or none the sentence; for an
    // error the message last.
    std::vector<Math> lines;
    // a, b, c of a·x² + b·x + c = 0 once reduced (a = 0 below the second degree); and b, c of
    // b·x + c = 0 for the first; for a biquadratic, those of a·x⁴ + b·x² + c = 0.
    std::array<mpq_class, 3> general;
    // The unknown's letter as typed ("x", "t").
    std::string unknown = "x";
    // For the second degree, and an inequality with a ≠ 0 (its associated equation): a, b and c
    // as the main window's boxes take them, decimals where the
    // exercise was typed with them ("0,5"), integers or fractions otherwise ("-3/4").
    std::array<std::string, 3> boxes;
    // For the first degree: its solution, exact ("−3/2", "0,6"); for a biquadratic its distinct
    // real solutions in increasing order, separated by "; " ("−2; −1; 1; 2"), or "∅".
    std::string solution;
    // The relation between the sides; for an inequality the set where it holds, in pieces and
    // as the tables write it ("(−2, 3)", "ℝ", "∅").
    Relation relation = Relation::Equal;
    std::vector<Piece> pieces;
    std::string set;
    // The exercise as read, "x² − x − 1 ≥ 0"; for one that cannot be read, its text.
    Math typed;
    // For the second degree, and an inequality whose boxes are given: the whole resolution of
    // the equation in the boxes, as "Calcular" works it out.
    std::shared_ptr<const Resolution> resolution;
    // Its graph at the decimals asked for: the parabola, with the set where an inequality holds;
    // a biquadratic's y = a·x⁴ + b·x² + c; nothing for the other kinds.
    std::optional<Graph> graph;
    // For an error: the message, and where in the typed text it points (in characters, from
    // 0), with how many characters it spans (0 for a place between two).
    std::string message;
    std::size_t at = 0;
    std::size_t span = 0;
};

// Reads typed (UTF-8) and reduces it, writing the numbers with decimalSeparator and rounded
// values at places decimals. Never throws for what is typed: anything it cannot read is an
// Error with its message.
Exercise readExercise(std::string_view typed, std::string_view decimalSeparator, int places = 2);

// A coefficient exactly, as the tables write it: "3", "-3/4".
std::string exactText(const mpq_class& value);

} // namespace solver
