// SPDX-License-Identifier: MIT
// The exercise reader on arbitrary text, with either decimal separator. Beyond not crashing or
// hanging: every answer has its lines, a message says where it points within the text, and
// every reduction is checked against the independent evaluator of testing/, which reads both
// sides as they stand: the general form is what was typed, up to one factor; no line holds a
// character that shows nothing; the boxes given are taken by the main window's calculation; and
// every solution listed solves the exercise as typed, to 50 digits, by the same evaluator.
#include "exercise_oracle.h"
#include "fuzz_support.h"
#include "solver/exercise/biquadratic.h"
#include "solver/exercise/exercise.h"
#include "solver/numbers/radical.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Digits the solutions are checked to, and the bits they are worked out with beyond those.
constexpr int kDigits = 50;
constexpr mp_bitcnt_t kBits = 1024;

mpq_class exactly(const mpf_class& value) {
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), value.get_mpf_t());
    return q;
}

// Whether x, worked out to far more than kDigits digits, is a solution of the exercise as typed,
// to kDigits digits: left − right there is a vanishing part of what it is a step of 10⁻ᵏᴰⁱᵍⁱᵗˢ
// to either side (which a solution 10⁻⁵⁰ away from the true one already fails). Evaluated by
// the independent evaluator; true where it cannot read the text.
bool solves(const std::string& typed, const mpf_class& x) {
    mpf_class step(1, kBits);
    for (int i = 0; i < kDigits; ++i)
        step /= 10;
    step *= 1 + abs(x);
    const std::optional<mpq_class> at = oracle::difference(typed, exactly(x));
    const std::optional<mpq_class> below = oracle::difference(typed, exactly(x - step));
    const std::optional<mpq_class> above = oracle::difference(typed, exactly(x + step));
    if (!at || !below || !above)
        return true;
    mpq_class bound = abs(*below) > abs(*above) ? abs(*below) : abs(*above);
    for (int i = 0; i < 40; ++i)
        bound /= 10;
    return abs(*at) <= bound;
}

// p + q√d to kBits bits, whatever the depth to which its parts cancel: (p² − q²d)/(p − q√d).
mpf_class valueOf(const solver::Radical& s) {
    const mpf_class p(s.rational, kBits);
    const mpf_class part = mpf_class(s.coefficient, kBits) * sqrt(mpf_class(s.radicand, kBits));
    if (sgn(s.rational) * sgn(s.coefficient) >= 0)
        return p + part;
    const mpq_class norm = s.rational * s.rational - s.coefficient * s.coefficient * s.radicand;
    return mpf_class(norm, kBits) / (p - part);
}

// Every solution the exercise lists solves it as typed: the roots of a second-degree equation
// and of a biquadratic, the ends of an inequality's set, a first-degree solution exactly.
bool solutionsSolve(const std::string& typed, const solver::Exercise& exercise) {
    using Kind = solver::Exercise::Kind;
    const std::array<mpq_class, 3>& g = exercise.general;
    switch (exercise.kind) {
    case Kind::SecondDegree:
        for (const solver::Radical& root : solver::realRoots(g))
            if (!solves(typed, valueOf(root)))
                return false;
        return true;
    case Kind::Biquadratic:
        for (const solver::Biquadratic::Solution& x :
             solver::solutionsOf(solver::Writing(false, ",", "x"), g))
            if (!solves(typed, x.sign * sqrt(valueOf(x.t))))
                return false;
        return true;
    case Kind::Inequality:
        for (const solver::Piece& piece : exercise.pieces)
            for (const std::optional<solver::Radical>& end : {piece.low, piece.high})
                if (end && !solves(typed, valueOf(*end)))
                    return false;
        return true;
    case Kind::FirstDegree: {
        const std::optional<mpq_class> at = oracle::difference(typed, -g[2] / g[1]);
        return !at || *at == 0;
    }
    default:
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4 * solver::kLongestExercise + 100)
        return 0;
    const std::string typed(reinterpret_cast<const char*>(data), size);
    std::size_t characters = 0;
    for (const char c : typed)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    for (const char* separator : {",", "."}) {
        const solver::Exercise exercise = solver::readExercise(typed, separator);
        fuzz::require(!exercise.lines.empty());
        // Nothing typed that shows nothing reaches a line: no control character, no NUL.
        for (const solver::Math& line : exercise.lines)
            for (const char c : line.plain())
                fuzz::require(static_cast<unsigned char>(c) >= 0x20);
        if (exercise.kind == solver::Exercise::Kind::Error) {
            fuzz::require(!exercise.message.empty());
            fuzz::require(exercise.at + exercise.span <= characters);
            continue;
        }
        // A text this reader takes that the evaluator cannot is not checked; one it evaluates
        // must be the same equation.
        // An inequality keeps its sense: its general form is a positive multiple.
        const bool inequality = exercise.kind == solver::Exercise::Kind::Inequality;
        if (oracle::difference(typed, 0) || oracle::difference(typed, 1))
            fuzz::require(
                oracle::sameEquation(typed, exercise.general, inequality,
                                     exercise.kind == solver::Exercise::Kind::Biquadratic));
        // Each piece of an inequality's set runs upwards, and the pieces one after another.
        double from = -HUGE_VAL;
        for (const solver::Piece& piece : exercise.pieces) {
            fuzz::require(piece.lowValue <= piece.highValue && from <= piece.lowValue);
            from = piece.highValue;
        }
        // The boxes, where given, are what the main window's calculation took.
        if (exercise.kind == solver::Exercise::Kind::SecondDegree || !exercise.boxes[0].empty()) {
            for (const std::string& box : exercise.boxes)
                fuzz::require(!box.empty() && box.size() <= 1000);
            fuzz::require(exercise.resolution != nullptr);
        }
        fuzz::require(solutionsSolve(typed, exercise));
    }
    return 0;
}
