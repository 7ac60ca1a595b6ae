// SPDX-License-Identifier: MIT
// Mathematics as a book sets it, kept as a small tree: rows, stacked fractions, radicals,
// powers, brackets, and the words between them. Every written form of the program is built as
// one; its line of plain text ("(3 + √5)/2") and its LaTeX ("\frac{3 + \sqrt{5}}{2}") are written
// from it, and the windows lay it out and draw it, so the three can never differ.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

class Math {
public:
    enum class Kind {
        Symbols,  // numbers, letters and signs, as they stand: "3", " − ", "x₁", "1 000 002"
        Words,    // prose between the mathematics: "Discriminante: ", " y "
        Row,      // its parts one after another
        Fraction, // the first part over the second
        Root,     // the square root of its part
        Power,    // its part raised to exponent(), a whole number: "2", "−6"
        Brackets, // its part in brackets, in every rendering
        // Its part, in brackets only where it is written on one line: a fraction that stands as a
        // factor, "(1/2)x" on a line, ½x set as a book sets it.
        Factor,
    };

    // An empty row.
    Math();
    // Symbols.
    Math(std::string symbols); // NOLINT: a text stands for its symbols wherever math is wanted
    Math(const char* symbols); // NOLINT

    static Math words(std::string text);
    static Math row(std::vector<Math> parts);
    static Math fraction(Math numerator, Math denominator);
    static Math root(Math radicand);
    static Math power(Math base, std::string exponent);
    static Math brackets(Math inner);
    static Math factor(Math inner);

    Kind kind() const { return m_kind; }
    // The text of Symbols and Words, the exponent of a Power.
    const std::string& text() const { return m_text; }
    const std::vector<Math>& parts() const { return m_parts ? *m_parts : noParts(); }
    bool empty() const { return m_kind == Kind::Row && parts().empty(); }

    // A row of this and other: rows are joined, never nested.
    Math& operator+=(Math other);

    // On one line, as the boxes' tooltips, Copiar and the tools write it: "(3 + √5)/2", "√(−16)",
    // "(1/2)x²", "10⁻⁶". A numerator that is a sum, and a denominator that is a sum, a product,
    // a fraction or signed, are in brackets; so is a radicand that is not a bare number.
    std::string plain() const;
    // The same, at the end of text.
    void appendPlain(std::string& text) const;
    // As LaTeX for a document's body that loads amsmath and amssymb: words as text, mathematics
    // between "$" signs, "0{,}5" for a decimal comma.
    std::string latex() const;

private:
    Math(Kind kind, std::vector<Math> parts, std::string text = {});

    Kind m_kind = Kind::Row;
    std::string m_text;
    static const std::vector<Math>& noParts();
    // The parts are shared by the copies of a tree, which are many and never change them: a
    // copy costs a count, and only a row still shared is copied to be added to.
    std::shared_ptr<std::vector<Math>> m_parts;
    // The line of plain text, once asked for: a working is measured, compared and shown.
    mutable std::shared_ptr<const std::string> m_plain;
};

Math operator+(Math a, Math b);

// text with every "%1", "%2"… replaced by the argument of that number, set as mathematics among
// the sentence's words: a sentence of runtime/texts.h filled with forms.
Math sentence(std::string_view text, std::initializer_list<Math> arguments);

// Whether a line of plain text needs brackets to stand as a factor, a base or a radicand: it is
// signed, or holds a blank, a bar, a product or a power.
bool needsBrackets(std::string_view plain);

} // namespace solver
