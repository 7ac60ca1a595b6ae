// SPDX-License-Identifier: MIT
// An exercise brought to its general form, step by step, and solved as its kind asks.
#include "solver/exercise/exercise.h"

#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/equation/calculation.h"
#include "solver/equation/exact_form.h"
#include "solver/equation/resolution.h"
#include "solver/equation/text_boxes.h"
#include "solver/exercise/biquadratic.h"
#include "solver/exercise/exercise_reading.h"
#include "solver/exercise/exercise_writing.h"
#include "solver/numbers/notation.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace solver {

namespace texts = runtime::texts;
using reading::Node;
using reading::Refusal;

namespace {

// A polynomial with exact coefficients, the one of x^k at k.
using Polynomial = std::vector<mpq_class>;

int degreeOf(const Polynomial& p) {
    for (std::size_t k = p.size(); k-- > 0;)
        if (p[k] != 0)
            return static_cast<int>(k);
    return -1; // the zero polynomial
}

// The bits a coefficient may take on its way, so that powers of long numbers end in a message
// rather than in minutes of work.
constexpr std::size_t kLargestBits = 1 << 20;

void check(const Polynomial& p, const Node& node) {
    if (degreeOf(p) > kHighestDegree)
        throw Refusal{texts::filled(texts::kDegreeTooHigh, "> " + std::to_string(kHighestDegree)),
                      node.at, node.span};
    for (const mpq_class& c : p)
        if (mpz_sizeinbase(c.get_num_mpz_t(), 2) + mpz_sizeinbase(c.get_den_mpz_t(), 2) >
            kLargestBits)
            throw Refusal{std::string(texts::kNumbersTooLarge), node.at, node.span};
}

Polynomial times(const Polynomial& p, const Polynomial& q) {
    Polynomial product(p.size() + q.size() - 1);
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != 0)
            for (std::size_t j = 0; j < q.size(); ++j)
                product[i + j] += p[i] * q[j];
    return product;
}

void trim(Polynomial& p) {
    p.resize(static_cast<std::size_t>(std::max(degreeOf(p), 0)) + 1);
}

// A sum of rationals that adds those over the same denominator as integers: each addition of
// rationals finds a greatest common divisor, which for the denominators of 10⁻⁹⁹⁹⁹⁹ takes a
// millisecond, and the terms of one exercise mostly share theirs.
class Sum {
public:
    void add(const mpq_class& value) {
        if (value == 0)
            return;
        for (auto& [denominator, numerator] : m_parts)
            if (denominator == value.get_den()) {
                numerator += value.get_num();
                return;
            }
        m_parts.emplace_back(value.get_den(), value.get_num());
    }
    mpq_class value() const {
        mpq_class total = 0;
        for (const auto& [denominator, numerator] : m_parts) {
            mpq_class part(numerator, denominator);
            part.canonicalize();
            total += part;
        }
        return total;
    }

private:
    std::vector<std::pair<mpz_class, mpz_class>> m_parts;
};

// The node multiplied out.
Polynomial expanded(const Node& node) {
    Polynomial p;
    switch (node.kind) {
    case Node::Kind::Number:
        p = {node.value};
        break;
    case Node::Kind::Unknown:
        p = {0, 1};
        break;
    case Node::Kind::Group:
        p = expanded(node.parts[0]);
        break;
    case Node::Kind::Negative:
        p = expanded(node.parts[0]);
        for (mpq_class& c : p)
            c = -c;
        break;
    case Node::Kind::Sum: {
        std::vector<Sum> sums;
        for (std::size_t i = 0; i < node.parts.size(); ++i) {
            const Polynomial part = expanded(node.parts[i]);
            sums.resize(std::max(sums.size(), part.size()));
            for (std::size_t k = 0; k < part.size(); ++k)
                sums[k].add(node.minus[i] ? mpq_class(-part[k]) : part[k]);
        }
        for (const Sum& sum : sums)
            p.push_back(sum.value());
        break;
    }
    case Node::Kind::Product:
        p = {1};
        for (const Node& part : node.parts) {
            p = times(p, expanded(part));
            trim(p);
            check(p, node);
        }
        break;
    case Node::Kind::Quotient: {
        p = expanded(node.parts[0]);
        const Polynomial divisor = expanded(node.parts[1]);
        if (degreeOf(divisor) < 0)
            throw Refusal{std::string(texts::kDivisionByZero), node.parts[1].at,
                          node.parts[1].span};
        for (mpq_class& c : p)
            c /= divisor[0];
        break;
    }
    case Node::Kind::Power:
        p = {1};
        for (int k = node.text[0] - '0'; k > 0; --k) {
            p = times(p, expanded(node.parts[0]));
            trim(p);
            check(p, node);
        }
        break;
    }
    trim(p);
    check(p, node);
    return p;
}

// The terms of a sum, each of its parts multiplied out by itself, highest power first: the
// like terms of different parts stay apart ("x² − x − 2x − 4").
std::vector<Term> termsOf(const std::optional<Node>& side) {
    std::vector<Term> terms;
    if (!side)
        return terms;
    const bool sum = side->kind == Node::Kind::Sum;
    const std::size_t parts = sum ? side->parts.size() : 1;
    for (std::size_t i = 0; i < parts; ++i) {
        const Polynomial p = expanded(sum ? side->parts[i] : *side);
        for (std::size_t k = p.size(); k-- > 0;)
            if (p[k] != 0)
                terms.push_back({sum && side->minus[i] ? -p[k] : p[k], static_cast<int>(k)});
    }
    return terms;
}

bool typedWithDecimals(const Node& node) {
    if (node.kind == Node::Kind::Number && node.text.find_first_of(".,eE") != std::string::npos)
        return true;
    return std::any_of(node.parts.begin(), node.parts.end(), typedWithDecimals);
}

// The least common multiple of the denominators the terms are written with: those of fractions,
// not of decimals.
mpz_class denominators(const std::vector<Term>& terms, bool decimals) {
    // Each denominator once: the terms mostly share theirs, and one of 10⁹⁹⁹⁹⁹ takes
    // milliseconds to divide.
    std::vector<mpz_class> distinct;
    for (const Term& term : terms)
        if (std::find(distinct.begin(), distinct.end(), term.coefficient.get_den()) ==
            distinct.end())
            distinct.push_back(term.coefficient.get_den());
    mpz_class lcm = 1;
    for (const mpz_class& denominator : distinct) {
        mpz_class d = denominator;
        if (decimals) {
            removed(d, 2);
            removed(d, 5);
            if (d == 1)
                continue;
            d = denominator;
        }
        mpz_lcm(lcm.get_mpz_t(), lcm.get_mpz_t(), d.get_mpz_t());
    }
    return lcm;
}

// a, b and c as the main window's boxes take them, and why its calculation would refuse them,
// if it would: past the doubles' range, or too long for a box.
struct BoxTexts {
    std::array<std::string, 3> texts;
    std::optional<std::string> refusal;
    std::shared_ptr<const Resolution> resolution; // as the calculation works it out
};

BoxTexts boxTextsOf(const Writing& writing, const std::array<mpq_class, 3>& general) {
    BoxTexts boxes;
    for (std::size_t k = 0; k < 3; ++k) {
        boxes.texts[k] = writing.boxText(general[k]);
        if (boxes.texts[k].size() > runtime::kMaxNumberTextLength) {
            boxes.refusal = texts::filled(texts::kCoefficientsTooLong,
                                          std::to_string(runtime::kMaxNumberTextLength));
            return boxes;
        }
    }
    TextBoxes window(boxes.texts, writing.separator());
    WindowValues values;
    try {
        calculate(window, values);
        boxes.resolution = window.resolution;
    } catch (const runtime::Error& error) {
        boxes.refusal = runtime::describe(error);
    }
    return boxes;
}

// The largest rational that divides a, b and c into whole numbers without a common factor.
mpq_class commonFactor(const std::array<mpq_class, 3>& general) {
    mpz_class numerators = 0, denominators = 1;
    for (const mpq_class& c : general)
        if (c != 0) {
            mpz_gcd(numerators.get_mpz_t(), numerators.get_mpz_t(), c.get_num_mpz_t());
            mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), c.get_den_mpz_t());
        }
    mpq_class factor(numerators, denominators);
    factor.canonicalize();
    return factor;
}

// The terms of a polynomial, highest power first, those that are 0 left out.
std::vector<Term> termsOf(const Polynomial& p) {
    std::vector<Term> terms;
    for (std::size_t k = p.size(); k-- > 0;)
        if (p[k] != 0)
            terms.push_back({p[k], static_cast<int>(k)});
    return terms;
}

// The steps that bring the two sides to a polynomial = 0 (or the relation), each kept only where
// it changes the equation the one before left; and that polynomial.
std::vector<Step> stepsToGeneralForm(const Node& left, const std::optional<Node>& right,
                                     bool decimals, Relation relation, Polynomial& reduced) {
    std::vector<Step> steps;
    // As typed, each term multiplied out where it stands: "0.5·x²" and "0.5x²" are one term.
    std::vector<Term> leftTerms = termsOf(left), rightTerms = termsOf(right);
    std::pair<std::vector<Term>, std::vector<Term>> last{leftTerms, rightTerms};
    const auto step = [&](Step::Kind kind, std::vector<Term> l, std::vector<Term> r,
                          mpq_class by = 1) {
        if (kind != Step::Kind::RemoveBrackets && std::pair{l, r} == last)
            return;
        last = {l, r};
        steps.push_back({kind, std::move(l), std::move(r), relation, std::move(by)});
    };
    if (holdsBrackets(left) || (right && holdsBrackets(*right)))
        step(Step::Kind::RemoveBrackets, leftTerms, rightTerms);
    std::vector<Term> all = leftTerms;
    all.insert(all.end(), rightTerms.begin(), rightTerms.end());
    if (const mpz_class lcm = denominators(all, decimals); lcm != 1) {
        for (std::vector<Term>* side : {&leftTerms, &rightTerms})
            for (Term& term : *side)
                term.coefficient *= lcm;
        step(Step::Kind::RemoveDenominators, leftTerms, rightTerms, mpq_class(lcm));
    }
    std::vector<Term> moved = leftTerms;
    for (const Term& term : rightTerms)
        moved.push_back({-term.coefficient, term.degree});
    if (!rightTerms.empty())
        step(Step::Kind::Transpose, moved, {});
    std::vector<Sum> sums(kHighestDegree + 1);
    for (const Term& term : moved)
        sums[static_cast<std::size_t>(term.degree)].add(term.coefficient);
    reduced.clear();
    for (const Sum& sum : sums)
        reduced.push_back(sum.value());
    // A first-degree equation is said to be one on the line that reduces it.
    if (degreeOf(reduced) != 1 || relation != Relation::Equal)
        step(Step::Kind::CollectTerms, termsOf(reduced), {});
    return steps;
}

// A step as the class writes it: "Quitamos denominadores (m.c.m. = 6): 3x² − 2x = 1".
Math written(const Step& step, const Writing& writing) {
    const Math equation = writing.equation(step.left, step.right, step.relation);
    switch (step.kind) {
    case Step::Kind::RemoveBrackets:
        return sentence(texts::kRemoveBrackets, {equation});
    case Step::Kind::RemoveDenominators:
        return sentence(texts::kRemoveDenominators, {writing.rational(step.by), equation});
    case Step::Kind::Transpose:
        return sentence(texts::kTranspose, {equation});
    case Step::Kind::CollectTerms:
        return sentence(texts::kCollectTerms, {equation});
    case Step::Kind::DivideBy:
        return sentence(texts::kDivideBy, {writing.rational(step.by), equation});
    }
    return equation;
}

// The boxes for a·x² + b·x + c (relation) 0, general holding a, b and c of a·x^(2p) +
// b·x^p + c, p the power given; where the main window's calculation cannot take them, because
// they go past the doubles' range, the equation divided by the coefficients' common factor, or
// by |a|, where that is enough, with the step that says so.
BoxTexts fitTheBoxes(Exercise& exercise, const Writing& writing, int power) {
    BoxTexts boxes = boxTextsOf(writing, exercise.general);
    for (const mpq_class& factor :
         {commonFactor(exercise.general), mpq_class(abs(exercise.general[0]))}) {
        if (!boxes.refusal || factor == 1)
            continue;
        std::array<mpq_class, 3> divided;
        for (std::size_t k = 0; k < 3; ++k)
            divided[k] = exercise.general[k] / factor;
        BoxTexts tried = boxTextsOf(writing, divided);
        if (tried.refusal)
            continue;
        exercise.general = divided;
        std::vector<Term> terms;
        for (std::size_t k = 0; k < 3; ++k)
            if (divided[k] != 0)
                terms.push_back({divided[k], static_cast<int>(2 - k) * power});
        exercise.steps.push_back(
            {Step::Kind::DivideBy, std::move(terms), {}, exercise.relation, factor});
        return tried;
    }
    return boxes;
}

// Refused, with its message last, pointing at the whole exercise.
void refuse(Exercise& exercise, std::string message, const Node& left,
            const std::optional<Node>& right) {
    exercise.kind = Exercise::Kind::Error;
    exercise.message = std::move(message);
    exercise.at = left.at;
    exercise.span = (right ? right->at + right->span : left.at + left.span) - left.at;
    exercise.lines.push_back(Math::words(exercise.message));
}

// a·x⁴ + b·x² + c = 0, through t = x²: the equation in t solved as the second degree is, where
// the main window's calculation takes it; refused with the reason otherwise.
void solveBiquadratic(Exercise& exercise, const Writing& writing, const BoxTexts& inT,
                      const Node& left, const std::optional<Node>& right, int places) {
    exercise.kind = Exercise::Kind::Biquadratic;
    const mpq_class &a = exercise.general[0], &b = exercise.general[1], &c = exercise.general[2];
    exercise.lines.push_back(sentence(texts::kBiquadratic, {Math(writing.unknown())}));
    std::vector<Term> terms{{a, 2}};
    if (b != 0)
        terms.push_back({b, 1});
    if (c != 0)
        terms.push_back({c, 0});
    exercise.lines.push_back(writing.renamed("t").equation(terms, {}));
    if (!inT.resolution)
        return refuse(exercise, *inT.refusal, left, right);
    Biquadratic solved = solveBiquadratic(writing, exercise.general, *inT.resolution, places);
    exercise.graph = graphOf(writing, exercise.general, solved, places);
    for (Math& line : solved.lines)
        exercise.lines.push_back(std::move(line));
    exercise.solution = solved.solutions.empty() ? "\u2205" : "";
    for (std::size_t i = 0; i < solved.solutions.size(); ++i)
        exercise.solution.append(i == 0 ? "" : "; ").append(solved.solutions[i].written.plain());
}

// Its sign study; where the main window takes the boxes, its equation's resolution and its graph
// with the set drawn on it.
void solveInequality(Exercise& exercise, const Writing& writing, const BoxTexts& boxes,
                     int places) {
    exercise.kind = Exercise::Kind::Inequality;
    SignStudy study = studySigns(writing, exercise.general, exercise.relation, places);
    for (Math& line : study.lines)
        exercise.lines.push_back(std::move(line));
    exercise.pieces = std::move(study.pieces);
    exercise.set = std::move(study.written);
    if (!boxes.resolution)
        return; // one the main window cannot take is solved here alone
    exercise.boxes = boxes.texts;
    exercise.resolution = boxes.resolution;
    Graph graph = exercise.resolution->graph(places);
    for (const Piece& piece : exercise.pieces)
        graph.solution.push_back(
            {piece.lowValue, piece.highValue, piece.lowClosed, piece.highClosed});
    graph.solutionText = study.solution.plain();
    exercise.graph = std::move(graph);
}

// b·x + c = 0, so b·x = −c and x = −c/b: "x = 5" at once where nothing is left to do,
// "2x = 12 → x = 12/2 = 6" otherwise, the value after the quotient where that is not it already.
void solveFirstDegree(Exercise& exercise, const Writing& writing, const Polynomial& reduced) {
    exercise.kind = Exercise::Kind::FirstDegree;
    const mpq_class &b = reduced[1], &c = reduced[0];
    exercise.lines.push_back(sentence(texts::kFirstDegreeExercise,
                                      {writing.equation(termsOf(reduced), {}, Relation::Equal)}));
    const mpq_class solution = -c / b;
    const Math value = writing.rational(solution);
    exercise.solution = value.plain();
    const Math x(exercise.unknown + " = ");
    Math working = x + value;
    if (c != 0 && b != 1) {
        working = writing.sum({{b, 1}}) + Math(" = ") + writing.rational(-c) + Math(" \u2192 ") +
                  x + Math::fraction(writing.rational(-c), writing.rational(b));
        if (!writing.writesAsQuotient(solution, -c, b))
            working += Math(" = ") + value;
    }
    exercise.lines.push_back(working);
}

void reduce(Exercise& exercise, const Node& left, const std::optional<Node>& right,
            std::string_view separator, int places) {
    const Relation relation = exercise.relation;
    const bool decimals = typedWithDecimals(left) || (right && typedWithDecimals(*right));
    const Writing writing(decimals, std::string(separator), exercise.unknown);
    exercise.typed = writing.shown(left) + Math(" " + std::string(symbol(relation)) + " ") +
                     (right ? writing.shown(*right) : Math("0"));
    exercise.lines.push_back(
        sentence(right ? texts::kExerciseLine : texts::kExerciseNoRelation, {exercise.typed}));
    Polynomial reduced;
    exercise.steps = stepsToGeneralForm(left, right, decimals, relation, reduced);
    const int degree = degreeOf(reduced);
    for (std::size_t k = 0; k < 3; ++k)
        exercise.general[k] = reduced[2 - k];
    // a·x⁴ + b·x² + c = 0 is a biquadratic, solved through its equation in t = x².
    const bool biquadratic =
        degree == 4 && reduced[3] == 0 && reduced[1] == 0 && relation == Relation::Equal;
    if (biquadratic)
        exercise.general = {reduced[4], reduced[2], reduced[0]};
    BoxTexts boxes;
    if (degree == 2 || biquadratic)
        boxes = fitTheBoxes(exercise, writing, biquadratic ? 2 : 1);
    for (const Step& step : exercise.steps)
        exercise.lines.push_back(written(step, writing));

    if (biquadratic)
        return solveBiquadratic(exercise, writing, boxes, left, right, places);
    if (degree > 2)
        return refuse(exercise, texts::filled(texts::kDegreeTooHigh, std::to_string(degree)), left,
                      right);
    if (relation != Relation::Equal)
        return solveInequality(exercise, writing, boxes, places);
    if (degree == 2) {
        exercise.kind = Exercise::Kind::SecondDegree;
        const std::array<mpq_class, 3>& abc = exercise.general;
        exercise.lines.push_back(
            sentence(texts::kGeneralForm, {writing.rational(abc[0]), writing.rational(abc[1]),
                                           writing.rational(abc[2])}));
        if (boxes.refusal)
            return refuse(exercise, *boxes.refusal, left, right);
        exercise.boxes = boxes.texts;
        exercise.resolution = boxes.resolution;
        exercise.graph = exercise.resolution->graph(places);
        return;
    }
    if (degree == 1)
        return solveFirstDegree(exercise, writing, reduced);
    exercise.kind = degree == 0 ? Exercise::Kind::NoSolution : Exercise::Kind::Identity;
    exercise.lines.push_back(
        Math::words(std::string(degree == 0 ? texts::kNothingSolves : texts::kEveryNumberSolves)));
}

} // namespace

std::string exactText(const mpq_class& value) {
    return value.get_str();
}

Exercise readExercise(std::string_view typed, std::string_view decimalSeparator, int places) {
    Exercise exercise;
    try {
        const reading::Read read = reading::read(typed);
        if (!read.unknown.empty())
            exercise.unknown = read.unknown;
        exercise.relation = read.relation;
        reduce(exercise, read.left, read.right, decimalSeparator, places);
    } catch (const reading::Refusal& refusal) {
        exercise.kind = Exercise::Kind::Error;
        exercise.message = refusal.message;
        exercise.at = refusal.at;
        exercise.span = refusal.span;
        if (exercise.lines.empty() && reading::wellFormed(typed)) {
            exercise.typed = Math::words(reading::visible(typed));
            exercise.lines.push_back(sentence(texts::kExerciseLine, {exercise.typed}));
        }
        exercise.lines.push_back(Math::words(refusal.message));
    } catch (const notation::TooLong&) {
        exercise.kind = Exercise::Kind::Error;
        exercise.message = std::string(texts::kNumbersTooLarge);
        exercise.lines.push_back(Math::words(exercise.message));
    }
    return exercise;
}

} // namespace solver
