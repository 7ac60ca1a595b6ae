// SPDX-License-Identifier: MIT
// The sign study of an inequality and the set where it holds.
#include "solver/exercise/inequality.h"

#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/numbers/discriminant.h"
#include "solver/numbers/notation.h"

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
    if (compare(0, low) > 0 && compare(0, high) < 0)
        return 0;
    const bool positive = compare(0, low) <= 0;
    const mpq_class candidate(positive ? wholeAbove(low) : wholeBelow(high));
    if (compare(candidate, low) > 0 && compare(candidate, high) < 0)
        return candidate;
    if (const std::optional<mpq_class> simplest =
            positive ? simplestBetween(low, high) : simplestBetween(negated(high), negated(low)))
        return positive ? *simplest : mpq_class(-*simplest);
    // Conjugate ends, or two rational ones: their midpoint is rational.
    return (low.rational + high.rational) / 2;
}

// a·x² + b·x + c at x as a student substitutes it: (−3)² − (−3) − 6.
Math substituted(const Writing& writing, const std::array<mpq_class, 3>& general,
                 const mpq_class& x) {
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
    return (general[0] * x + general[1]) * x + general[2];
}

class SetWriter {
public:
    SetWriter(const Writing& writing, int places) : m_writing(writing), m_places(places) {}

    Math end(const Radical& s) {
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
        if (pieces.size() == 2 && !pieces[0].low && !pieces[1].high && !pieces[0].highClosed &&
            !pieces[1].lowClosed && compare(pieces[0].high->rational, *pieces[1].low) == 0 &&
            pieces[0].high->coefficient == 0)
            return Math("\u211D \u2212 {") + end(*pieces[0].high) + Math("}");
        Math math;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            if (i > 0)
                math += Math(" \u222A ");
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
        if (m_rounded.empty())
            return std::nullopt;
        Math math;
        for (std::size_t i = 0; i < m_rounded.size(); ++i) {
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
    p.lowValue = low ? nearest(*low) : -std::numeric_limits<double>::infinity();
    p.highValue = high ? nearest(*high) : std::numeric_limits<double>::infinity();
    p.low = std::move(low);
    p.high = std::move(high);
    p.lowClosed = lowClosed;
    p.highClosed = highClosed;
    return p;
}

} // namespace

namespace {

// The study of one inequality, written as it goes.
class Study {
public:
    Study(const Writing& writing, const std::array<mpq_class, 3>& general, Relation relation,
          int places)
        : m_writing(writing), m_general(general), m_relation(relation), m_sets(writing, places),
          m_x(writing.unknown()), m_closed(holds(relation, 0)) {
        std::vector<Term> polynomial;
        for (int degree = 2; degree >= 0; --degree)
            if (general[static_cast<std::size_t>(2 - degree)] != 0)
                polynomial.push_back({general[static_cast<std::size_t>(2 - degree)], degree});
        m_left = writing.sum(polynomial);
    }

    SignStudy done() {
        const mpq_class &a = m_general[0], &b = m_general[1], &c = m_general[2];
        if (a == 0 && b == 0)
            withoutUnknown(c);
        else if (a == 0)
            firstDegree(b, c);
        else if (discriminantOf(m_general) < 0)
            withoutRoots();
        else
            byTheRoots(realRoots(m_general));
        solution();
        return std::move(m_study);
    }

private:
    // Nothing of the unknown is left: c (relation) 0 holds or not, whatever x is.
    void withoutUnknown(const mpq_class& c) {
        if (!holds(m_relation, sgn(c)))
            return;
        m_study.lines.push_back(Math::words(std::string(texts::kNoUnknownHolds)));
        m_study.pieces.push_back(piece(std::nullopt, false, std::nullopt, false));
    }

    // b·x + c (relation) 0: x (relation) −c/b, turned round where b < 0.
    void firstDegree(const mpq_class& b, const mpq_class& c) {
        const std::string relationSign(symbol(m_relation));
        m_study.lines.push_back(
            sentence(texts::kFirstDegreeInequality, {m_left + Math(" " + relationSign + " 0")}));
        const mpq_class bound = -c / b;
        const Relation sense = b < 0 ? turned(m_relation) : m_relation;
        const std::string senseSign(symbol(sense));
        Math working = Math(m_x + " " + senseSign + " ") + m_writing.rational(bound);
        if (b != 1) {
            working = m_writing.sum({{b, 1}}) + Math(" " + relationSign + " ") +
                      m_writing.rational(-c) + Math(" \u2192 " + m_x + " " + senseSign + " ") +
                      Math::fraction(m_writing.rational(-c), m_writing.rational(b));
            if (!m_writing.writesAsQuotient(bound, -c, b))
                working += Math(" = ") + m_writing.rational(bound);
            if (b < 0)
                working += Math::words(std::string(" ").append(texts::kDividedByNegative));
        }
        m_study.lines.push_back(working);
        const Radical end{bound};
        const bool below = sense == Relation::Less || sense == Relation::LessOrEqual;
        m_study.pieces.push_back(below ? piece(std::nullopt, false, end, m_closed)
                                       : piece(end, m_closed, std::nullopt, false));
    }

    // Δ < 0: the parabola keeps to one side of the x axis, that of a.
    void withoutRoots() {
        const mpq_class& a = m_general[0];
        m_study.lines.push_back(
            sentence(texts::kAssociatedNoRoots,
                     {m_left + Math(" = 0"), m_writing.rational(discriminantOf(m_general))}));
        m_study.lines.push_back(
            sentence(a > 0 ? texts::kAlwaysAbove : texts::kAlwaysBelow, {m_left}));
        if (holds(m_relation, sgn(a)))
            m_study.pieces.push_back(piece(std::nullopt, false, std::nullopt, false));
    }

    // The roots in increasing order, exactly; the sign in each interval they make, at a simple
    // number inside it; the intervals where it is the one asked for.
    void byTheRoots(const std::vector<Radical>& roots) {
        const Math equation = m_left + Math(" = 0");
        if (roots.size() == 1)
            m_study.lines.push_back(sentence(
                texts::kAssociatedEquation,
                {equation, Math(m_x + " = ") + m_writing.rational(roots[0].rational) +
                               Math::words(std::string(" ").append(texts::kDoubleRootShort))}));
        else
            m_study.lines.push_back(
                sentence(texts::kAssociatedEquation,
                         {equation, Math(m_x + "\u2081 = ") + m_sets.end(roots[0]) +
                                        Math(", " + m_x + "\u2082 = ") + m_sets.end(roots[1])}));
        m_study.lines.push_back(Math::words(std::string(texts::kSignStudy)));
        std::vector<int> signs;
        for (std::size_t i = 0; i <= roots.size(); ++i)
            signs.push_back(signIn(i == 0 ? std::nullopt : std::optional(roots[i - 1]),
                                   i == roots.size() ? std::nullopt : std::optional(roots[i])));
        chosen(roots, signs);
    }

    // The sign in (low; high), at a simple number inside it, with its line.
    int signIn(const std::optional<Radical>& low, const std::optional<Radical>& high) {
        const mpq_class at = !low    ? mpq_class(wholeBelow(*high))
                             : !high ? mpq_class(wholeAbove(*low))
                                     : between(*low, *high);
        m_study.points.push_back(at);
        const mpq_class value = valueAt(m_general, at);
        const std::string separator(runtime::coordinateSeparator(m_writing.separator()));
        Math line = Math::words("  ") + Math("(");
        line += low ? m_sets.end(*low) : Math("\u2212\u221E");
        line += Math(separator);
        line += high ? m_sets.end(*high) : Math("+\u221E");
        line += Math("): ");
        line += Math(m_x + " = ") + m_writing.rational(at) + Math(" \u2192 ") +
                substituted(m_writing, m_general, at) + Math(" = ") + m_writing.rational(value) +
                Math(value > 0 ? " > 0" : " < 0");
        m_study.lines.push_back(line);
        return sgn(value);
    }

    // The intervals where the sign is the one asked for, joined where only an included root
    // parts them; the roots alone where only they are.
    void chosen(const std::vector<Radical>& roots, const std::vector<int>& signs) {
        std::vector<Piece>& pieces = m_study.pieces;
        for (std::size_t i = 0; i < signs.size(); ++i) {
            if (!holds(m_relation, signs[i]))
                continue;
            std::optional<Radical> low = i == 0 ? std::nullopt : std::optional(roots[i - 1]);
            const std::optional<Radical> high =
                i == roots.size() ? std::nullopt : std::optional(roots[i]);
            if (m_closed && !pieces.empty() && pieces.back().high && low &&
                pieces.back().highClosed && compare(pieces.back().high->rational, *low) == 0 &&
                pieces.back().high->coefficient == low->coefficient) {
                // Two intervals that meet at an included double root are one.
                pieces.back().high = high;
                pieces.back().highValue =
                    high ? nearest(*high) : std::numeric_limits<double>::infinity();
                pieces.back().highClosed = m_closed && high.has_value();
                continue;
            }
            pieces.push_back(piece(low, m_closed && low, high, m_closed && high));
        }
        // A root that no chosen interval takes in, where the relation takes 0.
        if (!m_closed)
            return;
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (!holds(m_relation, signs[i]) && !holds(m_relation, signs[i + 1])) {
                Piece point = piece(roots[i], true, roots[i], true);
                auto at = pieces.begin();
                while (at != pieces.end() && at->lowValue < point.lowValue)
                    ++at;
                pieces.insert(at, point);
            }
    }

    // The set, as the last line says it.
    void solution() {
        const Math set = m_sets.set(m_study.pieces);
        m_study.written = set.plain();
        if (m_study.pieces.empty()) {
            m_study.solution = Math::words(std::string(texts::kNothingSolves));
            m_study.written = "\u2205";
        } else if (const std::optional<Math> rounded = m_sets.rounded()) {
            m_study.solution = sentence(texts::kSolutionSetRounded, {set, *rounded});
        } else {
            m_study.solution = sentence(texts::kSolutionSet, {set});
        }
        m_study.lines.push_back(m_study.solution);
    }

    const Writing& m_writing;
    const std::array<mpq_class, 3>& m_general;
    Relation m_relation;
    SetWriter m_sets;
    std::string m_x;
    bool m_closed; // whether the relation takes 0 in
    Math m_left;   // a·x² + b·x + c
    SignStudy m_study;
};

} // namespace

SignStudy studySigns(const Writing& writing, const std::array<mpq_class, 3>& general,
                     Relation relation, int places) {
    return Study(writing, general, relation, places).done();
}

} // namespace solver
