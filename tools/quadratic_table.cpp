// SPDX-License-Identifier: MIT
// quadratic-table: runs the window's own calculation on lines of "a<TAB>b<TAB>c" from standard
// input and prints, per line, what the window would show, for audits and benchmarks.
//
//   OK <Text5> <Text6> <Text7> <Label1> <D> <x1_re> <x1_im> <x2_re> <x2_im> <exact5> <exact6>
//      <exact7>
//   EMPTY <message>
//   ERROR <kind> <message>
//
// Fields are TAB-separated; the OK fields from <D> to <x2_im> are doubles in round-trip form,
// the last three the exact values of the three boxes ("(3 + √5)/2").
//
// quadratic-table --resolution [--decimals N] prints instead, for each equation solved, the
// lines of its whole resolution as the window "Resolución" shows them, TAB-separated, with the
// decimal separator of the locale (LC_NUMERIC) and the "≈" values at N decimals (2 unless
// given); EMPTY and ERROR lines as above. quadratic-table --latex [--decimals N] prints the same
// lines as "Copiar como LaTeX" writes them.
//
// quadratic-table --exercises reads one exercise per line, as typed ("x(x - 1) = 2(x + 2)"), and
// prints for each: the input; its kind (segundo grado, primer grado, identidad, sin solución,
// inecuación, error); a, b, c of its general form, exact ("3", "-3/4"), or for an error the
// message alone; the relation as it stands once reduced; and its solutions, distinct, as the
// exact forms write them and separated by "; ", "ℝ" for an identity, "∅" for none, or for an
// inequality the set where it holds ("(−∞, −2] ∪ [3, +∞)"). The decimal point is ".".
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "solver/equation/calculation.h"
#include "solver/equation/text_boxes.h"
#include "solver/exercise/exercise.h"

#include "solver/equation/resolution.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* kindName(runtime::ErrorKind kind) {
    switch (kind) {
    case runtime::ErrorKind::Conversion:
        return "conversion";
    case runtime::ErrorKind::Overflow:
        return "overflow";
    case runtime::ErrorKind::DivisionByZero:
        return "division-by-zero";
    case runtime::ErrorKind::InvalidOperation:
        return "invalid-operation";
    case runtime::ErrorKind::ZeroDenominator:
        return "zero-denominator";
    case runtime::ErrorKind::TooLong:
        return "too-long";
    }
    return "unknown";
}

std::array<std::string, 3> splitFields(const std::string& line) {
    std::array<std::string, 3> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t tab = i + 1 < fields.size() ? line.find('\t', start) : std::string::npos;
        fields[i] = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

// One exercise's line of the table.
std::string exerciseLine(const std::string& typed) {
    const solver::Exercise exercise = solver::readExercise(typed, ".");
    using Kind = solver::Exercise::Kind;
    std::string line = typed + '\t';
    if (exercise.kind == Kind::Error)
        return line + "error\t" + exercise.message;
    static constexpr std::pair<Kind, const char*> kKinds[] = {
        {Kind::SecondDegree, "segundo grado"}, {Kind::FirstDegree, "primer grado"},
        {Kind::Identity, "identidad"},         {Kind::NoSolution, "sin solución"},
        {Kind::Inequality, "inecuación"},      {Kind::Biquadratic, "bicuadrada"}};
    for (const auto& [kind, name] : kKinds)
        if (kind == exercise.kind)
            line += name;
    for (const mpq_class& coefficient : exercise.general)
        line += '\t' + solver::exactText(coefficient);
    line.append("\t").append(solver::symbol(exercise.relation)).append("\t");
    switch (exercise.kind) {
    case Kind::Inequality:
        line += exercise.set;
        break;
    case Kind::SecondDegree: {
        // The roots as the main window's calculation writes them, from the boxes it is given.
        solver::TextBoxes boxes(exercise.boxes, ".");
        solver::WindowValues values;
        try {
            solver::calculate(boxes, values);
            line += boxes.exactForms[0];
            if (boxes.exactForms[1] != boxes.exactForms[0])
                line += "; " + boxes.exactForms[1];
        } catch (const runtime::Error& error) {
            line += runtime::describe(error);
        }
        break;
    }
    case Kind::FirstDegree:
    case Kind::Biquadratic:
        line += exercise.solution;
        break;
    case Kind::Identity:
        line += "\u211D";
        break;
    default:
        line += "\u2205";
    }
    return line;
}

} // namespace

int main(int argc, char* argv[]) {
    bool resolution = false, latex = false, exercises = false;
    int places = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--resolution" || argument == "--latex") {
            resolution = true;
            latex = argument == "--latex";
        } else if (argument == "--exercises") {
            exercises = true;
        } else if (argument == "--decimals" && i + 1 < argc) {
            places = std::atoi(argv[++i]);
            if (places < 0 || places > solver::kMostPlaces) {
                std::cerr << "quadratic-table: --decimals takes 0 to " << solver::kMostPlaces
                          << '\n';
                return 2;
            }
        } else {
            std::cerr << "usage: quadratic-table [--resolution|--latex [--decimals N]|--exercises] "
                         "< TABLE\n";
            return 2;
        }
    }
    std::string separator = ".";
    if (resolution) {
        std::setlocale(LC_NUMERIC, "");
        separator = std::localeconv()->decimal_point;
    }
#ifdef _WIN32
    // Lines end in "\n" on every system: the table is compared byte for byte.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (exercises) {
            std::cout << exerciseLine(line) << '\n';
            continue;
        }
        solver::TextBoxes boxes(splitFields(line), separator);
        solver::WindowValues values;
        try {
            const auto roots = solver::calculate(boxes, values);
            if (!roots) {
                std::cout << "EMPTY\t" << boxes.message << '\n';
                continue;
            }
            if (resolution) {
                const std::vector<std::string> lines =
                    latex ? boxes.resolution->latex(places) : boxes.resolution->lines(places);
                for (std::size_t i = 0; i < lines.size(); ++i)
                    std::cout << (i == 0 ? "" : "\t") << lines[i];
                std::cout << '\n';
                continue;
            }
            const double x1Re = roots->complex ? roots->re.nearest : roots->first.nearest;
            const double x2Re = roots->complex ? roots->re.nearest : roots->second.nearest;
            const double x1Im = roots->complex ? roots->im.nearest : 0.0;
            const double x2Im = roots->complex ? -roots->im.nearest : 0.0;
            std::cout << "OK\t" << boxes.results[0] << '\t' << boxes.results[1] << '\t'
                      << boxes.results[2] << '\t' << boxes.kind << '\t'
                      << runtime::roundTripText(values.discriminant) << '\t'
                      << runtime::roundTripText(x1Re) << '\t' << runtime::roundTripText(x1Im)
                      << '\t' << runtime::roundTripText(x2Re) << '\t'
                      << runtime::roundTripText(x2Im) << '\t' << boxes.exactForms[0] << '\t'
                      << boxes.exactForms[1] << '\t' << boxes.exactForms[2] << '\n';
        } catch (const runtime::Error& error) {
            std::cout << "ERROR\t" << kindName(error.kind()) << '\t' << runtime::describe(error)
                      << '\n';
        }
    }
    return 0;
}
