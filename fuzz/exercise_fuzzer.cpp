// SPDX-License-Identifier: MIT
// The exercise reader on arbitrary text, with either decimal separator. Beyond not crashing or
// hanging: every answer has its lines, a message says where it points within the text, and
// every reduction is checked against the independent evaluator of testing/, which reads both
// sides as they stand: the general form is what was typed, up to one factor; no line holds a
// character that shows nothing; the boxes given are taken by the main window's calculation.
#include "exercise_oracle.h"
#include "fuzz_support.h"
#include "solver/calculation.h"
#include "solver/exercise.h"
#include "solver/text_boxes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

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
        // The boxes, where given, are what the main window's calculation takes.
        if (exercise.kind == solver::Exercise::Kind::SecondDegree || !exercise.boxes[0].empty()) {
            for (const std::string& box : exercise.boxes)
                fuzz::require(!box.empty() && box.size() <= 1000);
            solver::TextBoxes boxes(exercise.boxes, separator);
            solver::WindowValues values;
            fuzz::require(solver::calculate(boxes, values).has_value());
        }
    }
    return 0;
}
