// SPDX-License-Identifier: MIT
#include "solver/inequality.h"

#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/discriminant.h"
#include "solver/notation.h"

#include <cmath>
#include <limits>
#include <utility>

namespace solver {

namespace texts = runtime::texts;

namespace {

// A simple number strictly between two roots: 0, else the whole number nearest 0, else the
// simplest fraction; failing that, one with a denominator past ten digits, the midpoint, which
// for two roots is the vertex's x.
mpq_class between(const Radical& low, const Radical& high) {
    // 0 is the simplest number, and it is taken whenever it lies strictly inside the interval.
    if (compare(0, low) > 0 && compare(0, high) < 0)
        return 0;
    // Here 0 is not strictly inside, so the interval lies wholly on one side of it. The interval
    // counts as positive when its low end is at or above 0, and the whole number tried is the one
    // just past the end nearer 0.
    const bool positive = compare(0, low) <= 0;
    const mpq_class candidate(positive ? wholeAbove(low) : wholeBelow(high));
    if (compare(candidate, low) > 0 && compare(candidate, high) < 0)
        return candidate;
    // For a negative interval the search runs on its mirror image (−high, −low) and the result is
    // negated back, so simplestBetween only ever sees the positive side.
    if (const std::optional<mpq_class> simplest =
            positive ? simplestBetween(low, high) : simplestBetween(negated(high), negated(low)))
        return positive ? *simplest : mpq_class(-*simplest);
    // Conjugate ends, or two rational ones: their midpoint is rational.
    return (low.rational + high.rational) / 2;
}

// a·x² + b·x + c at x as a student substitutes it: (−3)² − (−3) − 6.
Math substituted(const Writing& writing, const std::array<mpq_class, 3>& general,
                 const mpq_class& x) {
    // Zero coefficients are left out. The first term written carries a minus only when negative,
    // and later terms are joined by " − " or " + ". A coefficient of ±1 writes no factor before x
    // or x², but the constant is always written. With all three coefficients zero the result is
    // "0".
    const Math base = notation::bracketed(writing.rational(x));
    Math math;
    bool first = true;
    for (int degree = 2; degree >= 0; --degree) {
        const mpq_class& coefficient = general[static_cast<std::size_t>(2 - degree)];
        if (coefficient == 0)
            continue;
        math += Math(first ? notation::minusSign(coefficient < 0)
                           : std::string(coefficient < 0 ? " \u2212 " : " + "));
        first = false;
        const Math power = degree == 2 ? Math::power(base, "2") : base;
        if (degree == 0)
            math += writing.rational(abs(coefficient));
        else if (abs(coefficient) == 1)
            math += power;
        else
            math += writing.rational(abs(coefficient)) + Math("\u00B7") + power;
    }
    return first ? Math("0") : math;
}

mpq_class valueAt(const std::array<mpq_class, 3>& general, const mpq_class& x) {
    // Horner's form, exact in rationals: for 1, −1, −6 at x = −3 it gives (−3 − 1)·(−3) − 6 = 6.
    return (general[0] * x + general[1]) * x + general[2];
}

// Writes the sets of a study. For each irrational end it writes, it remembers the end with its
// rounded value, so the solution line can list them after the set. It holds the Writing by
// reference, so the Writing must outlive it.
class SetWriter {
public:
    SetWriter(const Writing& writing, int places) : m_writing(writing), m_places(places) {}

    Math end(const Radical& s) {
        // A rational end is written exactly and adds no rounded value.
        if (s.coefficient == 0)
            return m_writing.rational(s.rational);
        const Math written = m_writing.surd(s.rational, s.coefficient, s.radicand);
        // Its value, rounded a half away from zero, said once after the set.
        const std::string digits = roundedDigits(s, m_places).get_str();
        std::string sign = compare(0, s) > 0 ? "-" : "";
        sign +=
            runtime::withPoint(digits, static_cast<std::size_t>(m_places), m_writing.separator());
        const std::string rounded = runtime::typeset(sign);
        // Each end once, however often the set names it.
        const auto same = [&](const auto& known) {
            return known.first.rational == s.rational && known.first.coefficient == s.coefficient &&
                   known.first.radicand == s.radicand;
        };
        if (std::none_of(m_rounded.begin(), m_rounded.end(), same))
            m_rounded.emplace_back(s, written + Math(" \u2248 " + rounded));
        return written;
    }

    // The pieces as a book writes them: "(−∞; −2] ∪ [3; +∞)", "{2}", "ℝ − {2}", "ℝ", "∅".
    Math set(const std::vector<Piece>& pieces) {
        m_rounded.clear(); // the values said are those of this set's ends
        const std::string separator(runtime::coordinateSeparator(m_writing.separator()));
        if (pieces.empty())
            return Math("\u2205");
        if (pieces.size() == 1 && !pieces[0].low && !pieces[0].high)
            return Math("\u211D");
        // Two open rays meeting at one rational point are the line without that point: x² − 4x + 4
        // > 0 gives (−∞; 2) ∪ (2; +∞), written "ℝ − {2}". An irrational gap point keeps the union
        // form.
        if (pieces.size() == 2 && !pieces[0].low && !pieces[1].high && !pieces[0].highClosed &&
            !pieces[1].lowClosed && compare(pieces[0].high->rational, *pieces[1].low) == 0 &&
            pieces[0].high->coefficient == 0)
            return Math("\u211D \u2212 {") + end(*pieces[0].high) + Math("}");
        Math math;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            if (i > 0)
                math += Math(" \u222A ");
            // A closed piece whose two ends are the same number is a single point, written as a
            // set such as "{2}".
            if (piece.low && piece.high && piece.lowClosed && piece.highClosed &&
                piece.low->rational == piece.high->rational &&
                piece.low->coefficient == piece.high->coefficient) {
                math += Math("{") + end(*piece.low) + Math("}");
                continue;
            }
            math += Math(piece.lowClosed ? "[" : "(");
            math += piece.low ? end(*piece.low) : Math("\u2212\u221E");
            math += Math(separator);
            math += piece.high ? end(*piece.high) : Math("+\u221E");
            math += Math(piece.highClosed ? "]" : ")");
        }
        return math;
    }

    // The rounded values of the ends written, "(1 − √5)/2 ≈ −0,62 y (1 + √5)/2 ≈ 1,62".
    std::optional<Math> rounded() const {
        // There is nothing to add where every end written since the last set() is rational.
        if (m_rounded.empty())
            return std::nullopt;
        Math math;
        for (std::size_t i = 0; i < m_rounded.size(); ++i) {
            // ", " goes between the values and " y " before the last one, so three ends give "A, B
            // y C".
            if (i > 0)
                math += Math::words(i + 1 == m_rounded.size() ? " y " : ", ");
            math += m_rounded[i].second;
        }
        return math;
    }

private:
    const Writing& m_writing;
    int m_places;
    std::vector<std::pair<Radical, Math>> m_rounded; // the ends said, and their values
};

Piece piece(std::optional<Radical> low, bool lowClosed, std::optional<Radical> high,
            bool highClosed) {
    Piece p;
    // The doubles are taken from the ends before the ends are moved into p. A missing end gives −∞
    // or +∞, so that pieces can still be ordered by lowValue.
    p.lowValue = low ? nearest(*low) : -std::numeric_limits<double>::infinity();
    p.highValue = high ? nearest(*high) : std::numeric_limits<double>::infinity();
    p.low = std::move(low);
    p.high = std::move(high);
    p.lowClosed = lowClosed;
    p.highClosed = highClosed;
    return p;
}

} // namespace

// The cases are handled in order: no unknown left, first degree, no real roots, and then the sign
// study over the roots' intervals. Each case ends by calling solution once, which appends the last
// line.
SignStudy studySigns(const Writing& writing, const std::array<mpq_class, 3>& general,
                     Relation relation, int places) {
    SignStudy study;
    SetWriter sets(writing, places);
    const std::string x = writing.unknown();
    const mpq_class &a = general[0], &b = general[1], &c = general[2];
    const auto zero = Math(" ") + Math(std::string(symbol(relation))) + Math(" 0");
    // Writes study.pieces as the set and appends the closing sentence. set() clears the rounded
    // values recorded by earlier end() calls, such as those for the equation's roots, so the
    // sentence lists only the set's own ends.
    const auto solution = [&] {
        const Math set = sets.set(study.pieces);
        study.written = set.plain();
        if (study.pieces.empty()) {
            study.solution = Math::words(std::string(texts::kNothingSolves));
            study.written = "\u2205";
        } else if (const std::optional<Math> rounded = sets.rounded()) {
            study.solution = sentence(texts::kSolutionSetRounded, {set, *rounded});
        } else {
            study.solution = sentence(texts::kSolutionSet, {set});
        }
        study.lines.push_back(study.solution);
    };
    // Whether the relation takes 0 in, as ≤ and ≥ do. If it does, the roots belong to the set and
    // interval ends at roots are closed.
    const bool closed = holds(relation, 0);
    // Only nonzero coefficients become terms, so 0·x² + 2x − 1 is written as 2x − 1.
    std::vector<Term> polynomial;
    for (int degree = 2; degree >= 0; --degree)
        if (general[static_cast<std::size_t>(2 - degree)] != 0)
            polynomial.push_back({general[static_cast<std::size_t>(2 - degree)], degree});
    const Math left = writing.sum(polynomial);

    if (a == 0) {
        if (b == 0) {
            // Nothing of the unknown is left: c (relation) 0 holds or not, whatever x is.
            if (holds(relation, sgn(c))) {
                study.lines.push_back(Math::words(std::string(texts::kNoUnknownHolds)));
                study.pieces.push_back(piece(std::nullopt, false, std::nullopt, false));
            }
            solution();
            return study;
        }
        // b·x + c (relation) 0: x (relation) −c/b, turned round where b < 0.
        study.lines.push_back(sentence(texts::kFirstDegreeInequality, {left + zero}));
        // For example, −2x + 6 ≥ 0 gives bound = −6/−2 = 3. The sense turns to ≤, and the piece is
        // (−∞; 3], closed because ≥ takes 0.
        const mpq_class bound = -c / b;
        const Relation sense = b < 0 ? turned(relation) : relation;
        const std::string relationSign(symbol(relation)), senseSign(symbol(sense));
        Math working = Math(x + " " + senseSign + " ") + writing.rational(bound);
        // For b = 1 the line is just x, the sense and the bound. Otherwise it shows bx, the
        // relation and −c, then the division, and the quotient's value unless the fraction already
        // writes as it.
        if (b != 1) {
            const Math over = Math::fraction(writing.rational(-c), writing.rational(b));
            working = writing.sum({{b, 1}}) + Math(" " + relationSign + " ") +
                      writing.rational(-c) + Math(" \u2192 " + x + " " + senseSign + " ") + over;
            if (!writing.writesAsQuotient(bound, -c, b))
                working += Math(" = ") + writing.rational(bound);
            if (b < 0)
                working += Math::words(std::string(" ").append(texts::kDividedByNegative));
        }
        study.lines.push_back(working);
        const Radical end{bound};
        const bool below = sense == Relation::Less || sense == Relation::LessOrEqual;
        study.pieces.push_back(below ? piece(std::nullopt, false, end, closed)
                                     : piece(end, closed, std::nullopt, false));
        solution();
        return study;
    }

    const Math equation = left + Math(" = 0");
    const mpq_class discriminant = discriminantOf(general);
    // With Δ < 0 the polynomial keeps the sign of a for every x, so the set is ℝ where that sign
    // satisfies the relation and empty otherwise. Δ = 0 falls through to the code below with a
    // single root.
    if (discriminant < 0) {
        study.lines.push_back(
            sentence(texts::kAssociatedNoRoots, {equation, writing.rational(discriminant)}));
        study.lines.push_back(sentence(a > 0 ? texts::kAlwaysAbove : texts::kAlwaysBelow, {left}));
        if (holds(relation, sgn(a)))
            study.pieces.push_back(piece(std::nullopt, false, std::nullopt, false));
        solution();
        return study;
    }
    // The roots in increasing order, exactly.
    const std::vector<Radical> roots = realRoots(general);
    // A single root is the double root −b/2a, which is rational when the coefficients are, so it
    // is written exactly.
    if (roots.size() == 1) {
        study.lines.push_back(sentence(
            texts::kAssociatedEquation,
            {equation, Math(x + " = ") + writing.rational(roots[0].rational) +
                           Math::words(std::string(" ").append(texts::kDoubleRootShort))}));
    } else {
        const Math first = sets.end(roots[0]), second = sets.end(roots[1]);
        study.lines.push_back(sentence(
            texts::kAssociatedEquation,
            {equation, Math(x + "\u2081 = ") + first + Math(", " + x + "\u2082 = ") + second}));
    }
    // The sign in each interval, at a simple number inside it.
    study.lines.push_back(Math::words(std::string(texts::kSignStudy)));
    const std::string separator(runtime::coordinateSeparator(writing.separator()));
    std::vector<int> signs;
    // There are roots.size() + 1 intervals. The outer ones are tried at a whole number beyond
    // their root, and an inner one by between: roots −2 and 3 are tried left of −2, at 0, and
    // right of 3.
    for (std::size_t i = 0; i <= roots.size(); ++i) {
        const std::optional<Radical> low = i == 0 ? std::nullopt : std::optional(roots[i - 1]);
        const std::optional<Radical> high =
            i == roots.size() ? std::nullopt : std::optional(roots[i]);
        const mpq_class at = !low    ? mpq_class(wholeBelow(*high))
                             : !high ? mpq_class(wholeAbove(*low))
                                     : between(*low, *high);
        study.points.push_back(at);
        const mpq_class value = valueAt(general, at);
        // The test point lies inside an interval, off the roots, so its value is taken as nonzero
        // and the line writes only "> 0" or "< 0".
        signs.push_back(sgn(value));
        Math line = Math::words("  ") + Math("(");
        line += low ? sets.end(*low) : Math("\u2212\u221E");
        line += Math(separator);
        line += high ? sets.end(*high) : Math("+\u221E");
        line += Math("): ");
        line += Math(x + " = ") + writing.rational(at) + Math(" \u2192 ") +
                substituted(writing, general, at) + Math(" = ") + writing.rational(value) +
                Math(value > 0 ? " > 0" : " < 0");
        study.lines.push_back(line);
    }
    // The intervals where the sign is the one asked for, joined where only an included root
    // parts them; the roots alone where only they are.
    for (std::size_t i = 0; i < signs.size(); ++i) {
        if (!holds(relation, signs[i]))
            continue;
        std::optional<Radical> low = i == 0 ? std::nullopt : std::optional(roots[i - 1]);
        const std::optional<Radical> high =
            i == roots.size() ? std::nullopt : std::optional(roots[i]);
        // With a double root, the two intervals beside it have the same sign. Where both hold and
        // the root is included, they become one piece: x² − 4x + 4 ≥ 0 gives (−∞; 2] and [2; +∞),
        // merged into ℝ. With a strict relation they stay two, and the set is written ℝ − {2}.
        if (closed && !study.pieces.empty() && study.pieces.back().high && low &&
            study.pieces.back().highClosed &&
            compare(study.pieces.back().high->rational, *low) == 0 &&
            study.pieces.back().high->coefficient == low->coefficient) {
            // Two intervals that meet at an included double root are one.
            study.pieces.back().high = high;
            study.pieces.back().highValue =
                high ? nearest(*high) : std::numeric_limits<double>::infinity();
            study.pieces.back().highClosed = closed && high.has_value();
            continue;
        }
        // An end is closed only where the relation takes 0 and the end is a root, never at ±∞.
        study.pieces.push_back(piece(low, closed && low, high, closed && high));
    }
    // A root that no chosen interval takes in, where the relation takes 0.
    if (closed)
        for (std::size_t i = 0; i < roots.size(); ++i) {
            // With two distinct roots the signs alternate, so one interval beside each root holds
            // and takes that root in. A point is therefore added only at a double root where
            // neither side holds: x² − 4x + 4 ≤ 0 gives {2}.
            const bool taken =
                (i < signs.size() && holds(relation, signs[i])) || holds(relation, signs[i + 1]);
            if (!taken) {
                Piece point = piece(roots[i], true, roots[i], true);
                std::vector<Piece>::iterator at = study.pieces.begin();
                // The point is inserted before the first piece that starts to its right, keeping
                // the pieces in increasing order.
                while (at != study.pieces.end() && at->lowValue < point.lowValue)
                    ++at;
                study.pieces.insert(at, point);
            }
        }
    solution();
    return study;
}

} // namespace solver
