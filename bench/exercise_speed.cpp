// SPDX-License-Identifier: MIT
// Microseconds to read an exercise typed whole, bring it to its general form with its steps and
// solve it as "Calcular" does: the median and the worst of many runs, for the homework sheet's
// exercises and for texts of 1000 characters at the reader's limits; with a file, for each of its
// lines, and the slowest of them (exercise_speed tests/data/hostile_input.txt).
#include "solver/equation/calculation.h"
#include "solver/equation/resolution.h"
#include "solver/equation/text_boxes.h"
#include "solver/exercise/exercise.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads, reduces and, for the second degree, solves: what Return in "Ejercicio:" runs.
void solve(const std::string& typed) {
    const solver::Exercise exercise = solver::readExercise(typed, ",");
    if (exercise.boxes[0].empty())
        return;
    solver::TextBoxes boxes(exercise.boxes, ",");
    solver::WindowValues values;
    solver::calculate(boxes, values);
    // The resolution's lines, as the window shows them at once.
    if (boxes.resolution)
        boxes.resolution->typeset(2);
}

// Terms appended while the text stays within 1000 characters.
std::string upTo1000(const std::string& start, const std::string& term) {
    std::string text = start;
    while (text.size() + term.size() + 4 <= 1000)
        text += term;
    return text + " = 0";
}

struct Case {
    const char* name;
    std::string typed;
};

} // namespace

// Each line of the file: the median and worst of ten runs; the slowest line last.
int fromFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "exercise_speed: cannot read %s\n", path);
        return 2;
    }
    std::printf("%6s %12s %12s  %s\n", "line", "median us", "worst us", "exercise");
    std::string line;
    double slowest = 0;
    std::size_t number = 0, slowestLine = 0;
    while (std::getline(file, line)) {
        ++number;
        std::vector<double> times;
        for (int i = 0; i < 10; ++i) {
            const auto start = std::chrono::steady_clock::now();
            solve(line);
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(times.begin(), times.end());
        if (times.back() > slowest) {
            slowest = times.back();
            slowestLine = number;
        }
        std::printf("%6zu %12.1f %12.1f  %.40s\n", number, times[times.size() / 2], times.back(),
                    line.c_str());
    }
    std::printf("slowest: line %zu, %.1f us\n", slowestLine, slowest);
    return 0;
}

int main(int argc, char* argv[]) {
    if (argc > 1)
        return fromFile(argv[1]);
    const std::vector<Case> cases = {
        {"x(x - 1) = 2(x + 2)", "x(x − 1) = 2(x + 2)"},
        {"(x - 2)(x + 3) = 6", "(x − 2)(x + 3) = 6"},
        {"x^2/2 - x/3 = 1/6", "x²/2 − x/3 = 1/6"},
        {"x(10 - x) = 24", "x(10 − x) = 24"},
        {"(2x - 1)^2 = (x + 1)(x - 1) + 2", "(2x − 1)² = (x + 1)(x − 1) + 2"},
        {"x/3 + (x - 1)/2 = x^2/6", "x/3 + (x − 1)/2 = x²/6"},
        {"0,5x^2 = 1,2x - 0,3", "0,5x² = 1,2x − 0,3"},
        {"3(x^2 - 2) = 2(x + 1)^2 - 9", "3(x² − 2) = 2(x + 1)² − 9"},
        {"1000 chars: products of binomials", upTo1000("x²", " + (3x − 2)(5x + 7) − (2x + 1)²")},
        {"1000 chars: denominators", upTo1000("x²", " + (7x − 3)/11 − (x² + 1)/13")},
        {"1000 chars: 100 nested brackets",
         std::string(100, '(') + "x + 1" + std::string(100, ')') + "·" + std::string(100, '(') +
             "x − 2" + std::string(100, ')') + " = 3"},
        {"1000 chars: long decimals", "0," + std::string(300, '3') + "x² − 1," +
                                          std::string(300, '7') + "x = 2," + std::string(300, '1')},
        {"1000 chars: the smallest numbers", upTo1000("x²", " + 1e-99999x² − 3e-99998x")},
        {"1000 chars: fourth powers", upTo1000("x²", " + ((x − 1)(x + 1))² − (x² − 1)²")},
    };
    std::printf("%-40s %6s %12s %12s\n", "exercise", "chars", "median us", "worst us");
    for (const Case& c : cases) {
        std::vector<double> times;
        const int runs = c.typed.size() > 100 ? 50 : 2000;
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            solve(c.typed);
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(times.begin(), times.end());
        std::size_t characters = 0;
        for (const char ch : c.typed)
            characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        std::printf("%-40s %6zu %12.1f %12.1f\n", c.name, characters, times[times.size() / 2],
                    times.back());
        std::fflush(stdout);
    }
}
