// SPDX-License-Identifier: MIT
// Typeset mathematics laid out in boxes, as the small Qt examples lay out text: each part's width
// and its height above and below its baseline, stacked fractions with a rule as wide as their
// wider part, radicals with a bar over their whole radicand, exponents raised and smaller; a
// line broken into rows that fit a width, a number too long for a row carried on to the next
// with a mark. Laid out once per change, drawn with QPainter on the screen and on a page alike.
#pragma once

#include "solver/page/math_tree.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace windows {

// A part laid out: its box about its origin, the left end of its baseline, and its parts, each
// at an offset from that origin.
struct MathBox {
    solver::Math::Kind kind = solver::Math::Kind::Row;
    double width = 0;
    double ascent = 0;  // above the baseline
    double descent = 0; // below it
    QPointF offset;     // of this box's origin in its parent's
    std::vector<MathBox> parts;
    QString text; // of Symbols and Words, and the mark of a number carried on
    QFont font;
    // A fraction's rule, a radical's bar: its height above the baseline, and its thickness.
    double rule = 0;
    double thickness = 1;

    QRectF rect() const { return {0, -ascent, width, ascent + descent}; }
};

// A line laid out in rows no wider than a width: each row's box, its origin where it is drawn
// (the row's left end on its baseline, rows one below the other from y = 0).
struct MathLines {
    std::vector<MathBox> rows;
    double height = 0;
};

// The part laid out in font.
MathBox layOut(const solver::Math& math, const QFont& font);

// A line laid out in rows no wider than width, broken after a blank between words or after a
// relation or a comma, never inside a value ("−1 − 2 i"); a part
// wider than a row on its own is set on a line of text ("(3 + √5)/2"), and a number still
// wider is carried on at any digit, each piece but the last ending with "…". Rows after the
// first are indented. Nothing is cut.
MathLines layOutLine(const solver::Math& line, const QFont& font, double width);

// Draws box with its origin at origin, in the painter's pen colour.
void paint(QPainter& painter, const MathBox& box, QPointF origin);

// The text that marks a number carried on to the next row.
inline const QString kCarriedOn = QStringLiteral("\u2026");

} // namespace windows
