// SPDX-License-Identifier: MIT
// Mathematics as a small tree, and its plain text and LaTeX.
#include "solver/page/math_tree.h"

#include "runtime/number_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solver {
namespace {

// Holds mathematics as a tree of Math values (symbol and word leaves, rows, fractions, roots,
// powers and bracketed parts) and writes it as plain text or as LaTeX. Children sit in a
// shared_ptr to a vector, so copies share them, and operator+= copies that vector only where
// another Math still holds it; rows appended to rows are spliced in flat. plain() caches its text
// in m_plain for compound kinds, appendPlain reuses any cached text, and += drops the cache.
// latex() walks the top row and switches into and out of "$" between word parts and mathematics.
// sentence builds a row from a text with %1, %2 markers.
constexpr std::string_view kMinus = runtime::kTypographicMinus;
constexpr std::string_view kPlusMinus = "\u00B1";
constexpr std::string_view kProduct = "\u00B7";

// Superscript digits and minus, as a power's exponent is written on a line.
constexpr std::array<std::string_view, 10> kSuperscripts = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                            "\u2074", "\u2075", "\u2076", "\u2077",
                                                            "\u2078", "\u2079"};
constexpr std::string_view kSuperscriptMinus = "\u207B";

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool signed_(std::string_view text) {
    // A leading typographic minus, ± or ASCII minus marks a signed text.
    return text.starts_with(kMinus) || text.starts_with(kPlusMinus) || text.starts_with('-');
}

// A numerator is in brackets where it is a sum, a fraction or a product of a power of ten:
// "(3 + √5)/2", "(1/2)/3", "(−2·10⁰)/(2·1)".
bool numeratorInBrackets(std::string_view text) {
    // Any space counts, so every text with a space in it is bracketed.
    return holds(text, " ") || holds(text, "/") || holds(text, kProduct);
}

// A denominator, where it is anything but a number, a power of ten or a letter: "/(2·1)",
// "/(−2)", "/(4/3)", "/(2a)"; "/10¹⁶", "/a".
bool denominatorInBrackets(std::string_view text) {
    // With letter and size > 1, a single letter such as "a" stays bare, while "2a" is bracketed.
    const bool letter = std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    return signed_(text) || holds(text, " ") || holds(text, "/") || holds(text, kProduct) ||
           holds(text, "(") || (letter && text.size() > 1);
}

// One character of UTF-8 text, from at.
std::string_view characterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the UTF-8 length: below 0x80 one byte, then two, three or four. substr
    // stops at the end of text if the character is cut short.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(at, length);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Symbols as LaTeX mathematics: signs as commands, subscripts and superscripts as such, the
// narrow space between digit groups as "\,", a decimal comma as "{,}".
std::string latexSymbols(std::string_view text) {
    // Maps single characters to LaTeX, also escaping characters that LaTeX reserves; a character
    // not listed is copied as it is.
    static const std::pair<std::string_view, std::string_view> kSigns[] = {
        {"\u2212", "-"},
        {"\u00B7", "\\cdot "},
        {"\u00B1", "\\pm "},
        {"\u2192", "\\to "},
        {"\u2248", "\\approx "},
        {"\u0394", "\\Delta "},
        {"\u2713", "\\checkmark "},
        {"\u221A", "\\surd "},
        {"\u202F", "\\,"},
        {"\u2081", "_{1}"},
        {"\u2082", "_{2}"},
        {"\u1D65", "_{\\mathrm{v}}"},
        {"\u221E", "\\infty "},
        {"\u211D", "\\mathbb{R}"},
        {"\u2264", "\\le "},
        {"\u2265", "\\ge "},
        {"\u00F1", "\\tilde{n}"},
        {"\u00D1", "\\tilde{N}"},
        {"%", "\\%"},
        {"{", "\\{"},
        {"}", "\\}"},
        {"#", "\\#"},
        {"&", "\\&"}};
    std::string latex;
    std::string raised; // superscript digits gathered into one ^{…}
    // flush runs before any character that is not a superscript, so "x²³" gives x^{23}, and a
    // break in the run starts a new exponent.
    const auto flush = [&] {
        if (!raised.empty())
            latex.append("^{").append(raised).append("}");
        raised.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = characterAt(text, at);
        at += character.size();
        // A superscript minus joins the exponent as "-", so a run of minus and digits becomes one
        // ^{-…}.
        if (character == kSuperscriptMinus) {
            raised += '-';
            continue;
        }
        bool superscript = false;
        // Each superscript digit is found by its index in kSuperscripts, and that index d is the
        // digit appended.
        for (std::size_t d = 0; d < kSuperscripts.size(); ++d)
            if (character == kSuperscripts[d]) {
                raised += static_cast<char>('0' + d);
                superscript = true;
            }
        if (superscript)
            continue;
        flush();
        // A comma right before a digit is a decimal comma: "{,}" stops LaTeX adding the space it
        // puts after a comma in mathematics, so "2,62" becomes "2{,}62".
        if (character == "," && at < text.size() && isDigit(text[at])) {
            latex += "{,}";
            continue;
        }
        if ((character == ";" || character == ",") && at < text.size() && text[at] == ' ') {
            latex.append(character).append("\\ ");
            ++at;
            continue;
        }
        bool sign = false;
        // The first matching entry wins and stops the search.
        for (const auto& [from, to] : kSigns)
            if (character == from) {
                latex += to;
                sign = true;
                break;
            }
        if (!sign)
            latex += character;
    }
    flush();
    return latex;
}

// Words as LaTeX text: its special characters escaped, a sign of mathematics among them set as
// mathematics ("Δ > 0" is "$\Delta$ $>$ 0": ">" in text would print another sign).
std::string latexWords(std::string_view text) {
    // Characters set as mathematics inside words; each one is written as its own "$…$" through
    // latexSymbols.
    static constexpr std::string_view kMath[] = {"\u2212", "\u00B1", "\u00B7", "\u2192", "\u2248",
                                                 "\u0394", "\u2713", "\u221A", "\u2081", "\u2082",
                                                 "\u1D65", "\u00B2", "\u00B3", "\u2074", "\u221E",
                                                 "\u211D", "\u2264", "\u2265", "<",      ">"};
    // Other characters reserved in LaTeX text mode are escaped, and the narrow space becomes "\,".
    static const std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"\\", "\\textbackslash{}"},
        {"{", "\\{"},
        {"}", "\\}"},
        {"$", "\\$"},
        {"&", "\\&"},
        {"#", "\\#"},
        {"^", "\\^{}"},
        {"_", "\\_"},
        {"%", "\\%"},
        {"~", "\\~{}"},
        {"\u202F", "\\,"}};
    std::string latex;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = characterAt(text, at);
        at += character.size();
        bool done = false;
        for (const std::string_view math : kMath)
            if (character == math) {
                latex.append("$").append(latexSymbols(character)).append("$");
                done = true;
            }
        // done stops the escape table from touching a character already set as mathematics.
        for (const auto& [from, to] : kEscapes)
            if (!done && character == from) {
                latex += to;
                done = true;
            }
        if (!done)
            latex += character;
    }
    return latex;
}

// The texts one after another. (Appended, not added: GCC 12 for Windows warns, wrongly, that
// adding a literal before a temporary string may copy it onto itself.)
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text.append(part);
    return text;
}

// Declared ahead because latexParts and latexMath call each other.
std::string latexMath(const Math& math);

std::string latexParts(const Math& math) {
    std::string latex;
    for (const Math& part : math.parts())
        latex += latexMath(part);
    return latex;
}

// A part of mathematics as LaTeX, to stand between "$" signs.
std::string latexMath(const Math& math) {
    // Each kind maps to one LaTeX form. Row and Factor both write their parts bare, so a Factor is
    // bracketed in plain text only. Words are wrapped in \text{} because this result stands in
    // math mode.
    switch (math.kind()) {
    case Math::Kind::Symbols:
        return latexSymbols(math.text());
    case Math::Kind::Words:
        return joined({"\\text{", latexWords(math.text()), "}"});
    case Math::Kind::Row:
    case Math::Kind::Factor:
        return latexParts(math);
    case Math::Kind::Fraction:
        // Every fraction uses \dfrac, with parts()[0] above and parts()[1] below.
        return joined(
            {"\\dfrac{", latexMath(math.parts()[0]), "}{", latexMath(math.parts()[1]), "}"});
    case Math::Kind::Root:
        return joined({"\\sqrt{", latexParts(math), "}"});
    case Math::Kind::Power:
        // The exponent is the Power's own text, passed through latexSymbols.
        return joined({"{", latexParts(math), "}^{", latexSymbols(math.text()), "}"});
    case Math::Kind::Brackets:
        return joined({"\\left(", latexParts(math), "\\right)"});
    }
    return {};
}

// The parts of a row, rows taken apart, as they stand on a line.
void flatten(const Math& math, std::vector<const Math*>& into) {
    // Nested rows are opened recursively, so latex() sees one sequence of non-row parts. The
    // pointers point into math, which must outlive their use.
    if (math.kind() == Math::Kind::Row) {
        for (const Math& part : math.parts())
            flatten(part, into);
        return;
    }
    into.push_back(&math);
}

} // namespace

Math::Math() = default;

Math::Math(std::string symbols) : m_kind(Kind::Symbols), m_text(std::move(symbols)) {}

Math::Math(const char* symbols) : Math(std::string(symbols)) {}

// An empty parts list is stored as nullptr, so a leaf allocates nothing.
Math::Math(Kind kind, std::vector<Math> parts, std::string text)
    : m_kind(kind), m_text(std::move(text)),
      m_parts(parts.empty() ? nullptr : std::make_shared<std::vector<Math>>(std::move(parts))) {}

// A single static empty list, valid for the whole run, so it can be returned by reference where
// there are no parts.
const std::vector<Math>& Math::noParts() {
    static const std::vector<Math> none;
    return none;
}

Math Math::words(std::string text) {
    return Math(Kind::Words, {}, std::move(text));
}

Math Math::row(std::vector<Math> parts) {
    // Built from an empty Math by +=, so empty parts are dropped and nested rows are spliced in.
    Math math;
    for (Math& part : parts)
        math += std::move(part);
    return math;
}

Math Math::fraction(Math numerator, Math denominator) {
    return Math(Kind::Fraction, {std::move(numerator), std::move(denominator)});
}

Math Math::root(Math radicand) {
    return Math(Kind::Root, {std::move(radicand)});
}

Math Math::power(Math base, std::string exponent) {
    return Math(Kind::Power, {std::move(base)}, std::move(exponent));
}

Math Math::brackets(Math inner) {
    return Math(Kind::Brackets, {std::move(inner)});
}

Math Math::factor(Math inner) {
    return Math(Kind::Factor, {std::move(inner)});
}

Math& Math::operator+=(Math other) {
    // Appending an empty Math changes nothing, not even the cache.
    if (other.empty())
        return *this;
    // The cached plain text would be stale once the parts change.
    m_plain.reset();
    // A Math that is not a row is moved into the first part of a fresh Math, whose new part list
    // then takes other.
    if (m_kind != Kind::Row) {
        Math first = std::move(*this);
        *this = Math();
        m_parts = std::make_shared<std::vector<Math>>();
        m_parts->push_back(std::move(first));
    } else if (!m_parts) {
        m_parts = std::make_shared<std::vector<Math>>();
    } else if (m_parts.use_count() > 1) {
        m_parts = std::make_shared<std::vector<Math>>(*m_parts); // another copy shares them
    }
    // A row is spliced in part by part: its parts are moved where other is the only holder of its
    // vector and copied where another Math shares it. Rows therefore never nest through +=.
    if (other.m_kind == Kind::Row) {
        if (other.m_parts.use_count() == 1)
            for (Math& part : *other.m_parts)
                m_parts->push_back(std::move(part));
        else
            m_parts->insert(m_parts->end(), other.m_parts->begin(), other.m_parts->end());
    } else {
        m_parts->push_back(std::move(other));
    }
    return *this;
}

Math operator+(Math a, Math b) {
    a += std::move(b);
    return a;
}

std::string Math::plain() const {
    // Only compound kinds are cached; symbols and words return their own text. m_plain is a shared
    // pointer, so copies made after caching share the cached text.
    if (!m_plain && (m_kind != Kind::Symbols && m_kind != Kind::Words)) {
        std::string text;
        appendPlain(text);
        m_plain = std::make_shared<const std::string>(std::move(text));
    }
    return m_plain ? *m_plain : m_text;
}

void Math::appendPlain(std::string& text) const {
    // A cached text stands for the whole subtree.
    if (m_plain) {
        text += *m_plain;
        return;
    }
    // A part whose brackets depend on what it says is written apart first, the rest in place.
    const auto bracketedIf = [&text](const Math& part, bool (*needs)(std::string_view)) {
        std::string inner;
        part.appendPlain(inner);
        if (needs(inner))
            text.append("(").append(inner).append(")");
        else
            text += inner;
    };
    switch (m_kind) {
    case Kind::Symbols:
    case Kind::Words:
        text += m_text;
        return;
    case Kind::Row:
        for (const Math& part : parts())
            part.appendPlain(text);
        return;
    case Kind::Fraction:
        bracketedIf(parts()[0], numeratorInBrackets);
        text += "/";
        bracketedIf(parts()[1], denominatorInBrackets);
        return;
    case Kind::Root:
        text += "\u221A";
        // A radicand is bracketed as needsBrackets decides: √5 stays bare, √(b² − 4ac) does not.
        bracketedIf(parts()[0], needsBrackets);
        return;
    case Kind::Power:
        parts()[0].appendPlain(text);
        // The exponent text is passed through runtime::typographic and runtime::superscript and
        // set after the base.
        text += runtime::superscript(runtime::typographic(m_text));
        return;
    case Kind::Brackets:
    // Brackets and Factor read the same in plain text.
    case Kind::Factor:
        text += "(";
        parts()[0].appendPlain(text);
        text += ")";
        return;
    }
}

std::string Math::latex() const {
    std::vector<const Math*> parts;
    flatten(*this, parts);
    std::string latex;
    bool inMath = false;
    for (const Math* part : parts) {
        const bool words = part->kind() == Kind::Words;
        // Whenever a part's kind differs from the current mode, a '$' toggles it. Words "Raíces: "
        // then symbols "x = 2" give "Raíces: $x = 2$", and a closing '$' is added where the text
        // ends in mathematics.
        if (words == inMath) {
            latex += '$';
            inMath = !inMath;
        }
        latex += words ? latexWords(part->text()) : latexMath(*part);
    }
    if (inMath)
        latex += '$';
    return latex;
}

Math sentence(std::string_view text, std::initializer_list<Math> arguments) {
    Math math;
    // Each marker "%n", with n counted from 1, is replaced by argument n − 1, and the text before
    // it becomes words.
    for (std::size_t marker; (marker = text.find('%')) != std::string_view::npos;) {
        if (marker > 0)
            math += Math::words(std::string(text.substr(0, marker)));
        // The index is the digit after % minus '1'. A '0' or a non-digit gives a negative int,
        // which as size_t is huge and fails the bound, and a % at the very end gives 99. Such
        // markers are kept as words, so "%9" with two arguments stays "%9".
        const std::size_t number =
            marker + 1 < text.size() ? static_cast<std::size_t>(text[marker + 1] - '1') : 99;
        if (number < arguments.size())
            math += *(arguments.begin() + number);
        else
            math += Math::words(std::string(text.substr(marker, 2)));
        // min keeps a % at the very end from removing past the text.
        text.remove_prefix(std::min(marker + 2, text.size()));
    }
    if (!text.empty())
        math += Math::words(std::string(text));
    return math;
}

// Used by appendPlain for a root's radicand: a signed text, or any space, slash, bracket, product
// dot or superscript, means brackets. So "−3" gives √(−3), while "5" gives √5.
bool needsBrackets(std::string_view plain) {
    static constexpr std::string_view kNotBare[] = {
        " ",      "/",      "(",      ")",      "\u00B7", "\u2070", "\u00B9", "\u00B2",
        "\u00B3", "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079", "\u207B"};
    if (signed_(plain))
        return true;
    for (const std::string_view sign : kNotBare)
        if (holds(plain, sign))
            return true;
    return false;
}

} // namespace solver
