// SPDX-License-Identifier: MIT
// The exercise's text cut into pieces and read into a tree.
#include "solver/exercise/exercise_reading.h"

#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/numbers/coefficient.h"
#include "solver/numbers/notation.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace solver::reading {

namespace texts = runtime::texts;

namespace {

// What is typed, cut into its pieces. Places are counted in characters, as the person sees them.
struct Token {
    // Power is a sign typed as "^" or "**" with its exponent as a separate Number token after it;
    // Raised is a run of superscript digits that is itself the exponent.
    enum class Kind {
        Number,
        Letter,
        Plus,
        Minus,
        Times,
        Divide,
        Power,
        Raised,
        Open,
        Close,
        Relation,
        End
    };
    Kind kind = Kind::End;
    std::string text; // as read: a Raised token's digits as plain ones ("²" is "2")
    // Where the token starts, counted in characters from the start of the typed text, with a
    // skipped byte-order mark counted as one.
    std::size_t at = 0;
    // How many characters the token covers; End has 0.
    std::size_t span = 0;
    std::string typed; // as typed, which a message quotes
};

// Byte length of a UTF-8 sequence from its lead byte, e.g. 0xC3 gives 2 and 0xE2 gives 3; a
// continuation byte would give 2, so callers rely on read having checked the text first.
std::size_t lengthOf(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The code point of a well-formed character.
char32_t codePoint(std::string_view character) {
    // The bits each byte contributes; "ñ" is C3 B1, giving (0x03 << 6) | 0x31 = U+00F1.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    switch (character.size()) {
    case 1:
        return byte(0);
    case 2:
        return (char32_t{byte(0) & 0x1Fu} << 6) | (byte(1) & 0x3Fu);
    case 3:
        return (char32_t{byte(0) & 0x0Fu} << 12) | (char32_t{byte(1) & 0x3Fu} << 6) |
               (byte(2) & 0x3Fu);
    default:
        return (char32_t{byte(0) & 0x07u} << 18) | (char32_t{byte(1) & 0x3Fu} << 12) |
               (char32_t{byte(2) & 0x3Fu} << 6) | (byte(3) & 0x3Fu);
    }
}

// Ranges are inclusive at both ends; the character matches if it falls in any of them.
bool within(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// The letters the unknown may be: those of the Spanish alphabet.
bool isUnknownLetter(char32_t c) {
    // Only ASCII letters and ñ/Ñ; an accented vowel is not an unknown and falls to isOtherLetter's
    // message.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == U'\u00F1' || c == U'\u00D1';
}

// Letters of other alphabets, or with accents: a message names the rule for the unknown.
bool isOtherLetter(char32_t c) {
    // Consulted only after isUnknownLetter has failed, so ñ inside these ranges never reaches it.
    return within(
        c,
        {{0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F}, {0x0370, 0x03FF}, {0x0400, 0x04FF}});
}

// Blanks between the pieces: the tab and every space, wide or narrow.
bool isBlank(char32_t c) {
    // A blank is skipped but still counts as one character for the places of the tokens after it.
    return c == '\t' || within(c, {{0x0020, 0x0020},
                                   {0x00A0, 0x00A0},
                                   {0x1680, 0x1680},
                                   {0x2000, 0x200A},
                                   {0x202F, 0x202F},
                                   {0x205F, 0x205F},
                                   {0x3000, 0x3000}});
}

// Characters that show nothing of themselves, or nothing readable: controls, format characters,
// line separators, combining marks, variation selectors, fillers, private use, non-characters.
bool isInvisible(char32_t c) {
    return within(c,
                  {{0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0300, 0x036F},
                   {0x061C, 0x061C}, {0x115F, 0x1160},   {0x180B, 0x180F},   {0x1AB0, 0x1AFF},
                   {0x1DC0, 0x1DFF}, {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},
                   {0x20D0, 0x20FF}, {0x3164, 0x3164},   {0xE000, 0xF8FF},   {0xFE00, 0xFE0F},
                   {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},
                   {0xFFFE, 0xFFFF}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF}});
}

// A character as a message quotes it: itself, a tab as a blank, or its code where it would show
// nothing, "U+0001".
std::string quoted(std::string_view character) {
    // The character must be one whole UTF-8 sequence, as tokensOf and visible cut it.
    const char32_t c = codePoint(character);
    // Any other blank is shown as itself, since only isInvisible decides which characters get a
    // code.
    if (c == '\t')
        return " "; // a blank, as the reader takes it
    if (!isInvisible(c))
        return std::string(character);
    // "%04X" pads to four hex digits and grows to six at most, e.g. "U+0001" and "U+10FFFF", so
    // sixteen bytes is enough.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

// What a paste from a file brings besides the exercise, and is left out: a byte-order mark
// before it, line ends after it. In bytes, from the start and from the end.
std::pair<std::size_t, std::size_t> margins(std::string_view text) {
    // The mark is three bytes in UTF-8, and only one at the very start is left out.
    const std::size_t before = text.starts_with("\uFEFF") ? 3 : 0;
    std::size_t after = 0;
    // Bounded by size minus before so the line ends never eat into the mark; for "x=1\r\n" after
    // is 2, and for an empty text the loop does not run.
    while (after < text.size() - before &&
           (text[text.size() - 1 - after] == '\n' || text[text.size() - 1 - after] == '\r'))
        ++after;
    return {before, after};
}

// The superscript digits a power may be typed with, and the digits they stand for.
constexpr std::pair<std::string_view, char> kRaised[] = {
    {"\u2070", '0'}, {"\u00B9", '1'}, {"\u00B2", '2'}, {"\u00B3", '3'}, {"\u2074", '4'},
    {"\u2075", '5'}, {"\u2076", '6'}, {"\u2077", '7'}, {"\u2078", '8'}, {"\u2079", '9'}};

// How many bytes the number at the start of text takes: digits with one separator, and an
// exponent where "e" is followed by digits; 0 where no number starts there.
std::size_t numberAt(std::string_view text) {
    // Advances from n over ASCII digits and returns the index of the first non-digit.
    const auto digitsFrom = [&](std::size_t n) {
        while (n < text.size() && isDigit(text[n]))
            ++n;
        return n;
    };
    // text is never empty here: tokensOf passes the rest from a position inside the text.
    const bool separator = text[0] == '.' || text[0] == ',';
    // A separator starts a number only with a digit after it: ".5" is a number, "." alone is 0.
    if (!isDigit(text[0]) && !(separator && text.size() > 1 && isDigit(text[1])))
        return 0;
    // When text starts with a separator this returns 0, and the separator is then taken by the
    // next check, so ",5" gives 2.
    std::size_t n = digitsFrom(0);
    // Only one separator is taken: "1.2.3" is read as "1.2", and ".3" starts a number of its own.
    if (n < text.size() && (text[n] == '.' || text[n] == ','))
        n = digitsFrom(n + 1);
    // The exponent is taken only when digits follow, so "3e-2" is 4 bytes but "3e" is 1, leaving
    // "e" to be read as a letter.
    if (n < text.size() && (text[n] == 'e' || text[n] == 'E')) {
        std::size_t e = n + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        if (e < text.size() && isDigit(text[e]))
            n = digitsFrom(e);
    }
    return n;
}

// The superscript digits at the start of text, as one exponent ("²³" is 23), and their bytes.
std::pair<std::string, std::size_t> raisedAt(std::string_view text) {
    std::string digits;
    std::size_t bytes = 0;
    // Repeats while some superscript matched at the current byte; "²³x" gives "23" and 4 bytes,
    // two for each sign.
    for (bool more = true; more;) {
        more = false;
        for (const auto& [sign, digit] : kRaised)
            if (text.substr(bytes).starts_with(sign)) {
                digits += digit;
                bytes += sign.size();
                more = true;
                break;
            }
    }
    return {digits, bytes};
}

std::vector<Token> tokensOf(std::string_view typed) {
    // find_if takes the first match, so longer signs come first: "**" before "*", and "<=", ">=",
    // "=<", "=>" before "=", "<" and ">".
    static const std::pair<std::string_view, Token::Kind> kSigns[] = {
        {"**", Token::Kind::Power},        {"^", Token::Kind::Power},
        {"+", Token::Kind::Plus},          {"-", Token::Kind::Minus},
        {"\u2212", Token::Kind::Minus},    {"*", Token::Kind::Times},
        {"\u00B7", Token::Kind::Times},    {"\u00D7", Token::Kind::Times},
        {"\u22C5", Token::Kind::Times},    {"/", Token::Kind::Divide},
        {"\u00F7", Token::Kind::Divide},   {"(", Token::Kind::Open},
        {")", Token::Kind::Close},         {"<=", Token::Kind::Relation},
        {">=", Token::Kind::Relation},     {"=<", Token::Kind::Relation},
        {"=>", Token::Kind::Relation},     {"=", Token::Kind::Relation},
        {"<", Token::Kind::Relation},      {">", Token::Kind::Relation},
        {"\u2264", Token::Kind::Relation}, {"\u2265", Token::Kind::Relation}};
    const auto [before, after] = margins(typed);
    // Trailing line ends are cut off, but the mark is kept in the view and skipped by starting i
    // at before.
    const std::string_view text = typed.substr(0, typed.size() - after);
    std::vector<Token> tokens;
    // Starting at 1 after a mark keeps places in step with typedAt, which counts the mark as a
    // character of the typed text.
    std::size_t at = before > 0 ? 1 : 0; // in characters, from the first typed
    std::size_t i = before;              // in bytes
    // Counts the piece's characters by their lead bytes, stores the token with tokenText or else
    // the piece itself, and moves both at and i past it.
    const auto take = [&](Token::Kind kind, std::size_t bytes, std::string tokenText = {}) {
        std::string_view piece = text.substr(i, bytes);
        std::size_t characters = 0;
        for (std::size_t j = 0; j < piece.size();
             j += lengthOf(static_cast<unsigned char>(piece[j])))
            ++characters;
        tokens.push_back({kind, tokenText.empty() ? std::string(piece) : std::move(tokenText), at,
                          characters, std::string(piece)});
        at += characters;
        i += bytes;
    };
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        // min keeps the character inside rest, whatever its lead byte says.
        const std::string_view character =
            rest.substr(0, std::min(lengthOf(static_cast<unsigned char>(rest[0])), rest.size()));
        const char32_t c = codePoint(character);
        if (isBlank(c)) {
            i += character.size();
            ++at;
            continue;
        }
        // Numbers are tried before letters so an "e" followed by digits belongs to the number, as
        // in "2e3".
        if (const std::size_t n = numberAt(rest); n > 0) {
            take(Token::Kind::Number, n);
            continue;
        }
        // One character each, so "xy" is two Letter tokens, which the parser refuses as two
        // unknowns.
        if (isUnknownLetter(c)) {
            take(Token::Kind::Letter, character.size());
            continue;
        }
        // The token's text holds plain digits, while typed keeps the superscripts for messages.
        if (auto [digits, bytes] = raisedAt(rest); bytes > 0) {
            take(Token::Kind::Raised, bytes, std::move(digits));
            continue;
        }
        if (const auto* sign =
                std::find_if(std::begin(kSigns), std::end(kSigns),
                             [&](const auto& s) { return rest.starts_with(s.first); });
            sign != std::end(kSigns)) {
            take(sign->second, sign->first.size());
            continue;
        }
        // Nothing matched: a letter of another alphabet gets the message about the unknown,
        // anything else the one for an unread character, pointing at that one character.
        throw Refusal{
            texts::filled(isOtherLetter(c) ? texts::kNotTheUnknown : texts::kUnreadCharacter,
                          quoted(character)),
            at, 1};
    }
    // There is always exactly one End, placed after the last character, so a list of one token
    // means nothing but blanks was typed.
    tokens.push_back({Token::Kind::End, {}, at, 0, {}});
    return tokens;
}

class Parser {
public:
    // Recursive descent: equation, sum, term, signedFactor, power and primary, with primary going
    // back to sum inside brackets; m_typed is a view, so the text must outlive the parser.
    Parser(std::string_view typed, std::vector<Token> tokens)
        : m_typed(typed), m_tokens(std::move(tokens)) {}

    // Both sides, and the relation between them, or none.
    Read equation() {
        Read read;
        read.left = sum();
        // A reference into read, so the right side is filled in place.
        std::optional<Node>& right = read.right;
        if (peek().kind == Token::Kind::Relation) {
            const Token relation = next();
            // "<=" and "=<" are "≤", as a book prints them.
            static const std::pair<std::string_view, Relation> kMeant[] = {
                {"=", Relation::Equal},
                {"<", Relation::Less},
                {">", Relation::Greater},
                {"\u2264", Relation::LessOrEqual},
                {"<=", Relation::LessOrEqual},
                {"=<", Relation::LessOrEqual},
                {"\u2265", Relation::GreaterOrEqual},
                {">=", Relation::GreaterOrEqual},
                {"=>", Relation::GreaterOrEqual}};
            // Every relation sign kSigns reads appears here, so a relation is always set; the
            // token's text is the sign as typed.
            for (const auto& [typed, meant] : kMeant)
                if (relation.text == typed)
                    read.relation = meant;
            right = sum();
            // A chain such as "1 < x < 3" is refused, naming both signs and pointing at the
            // second.
            if (peek().kind == Token::Kind::Relation)
                throw Refusal{texts::filled(texts::kTwoRelations, {relation.typed, peek().typed}),
                              peek().at, peek().span};
        }
        // A ")" left over after a whole side is complete, as in "x) = 2".
        if (peek().kind == Token::Kind::Close)
            throw Refusal{std::string(texts::kBracketNotOpened), peek().at, 1};
        // Only a number can stand here, after a term that needs a sign before it: "x 2", "(x)3".
        if (peek().kind != Token::Kind::End)
            throw Refusal{texts::filled(texts::kOperationMissing, peek().typed), peek().at,
                          peek().span};
        // Empty when no letter was read, e.g. "2 = 3".
        read.unknown = m_unknown;
        return read;
    }

private:
    // End is never consumed by next, so m_next always stays within m_tokens.
    const Token& peek() const { return m_tokens[m_next]; }
    Token next() { return m_tokens[m_next++]; }

    // Where a term should be and is not: after a sign, before a relation, at the end.
    [[noreturn]] void termMissing() const {
        const Token& here = peek();
        // After a sign or operator the message names it ("x+" names "+"); after "(" or a relation,
        // or at the start, it falls to the checks below.
        if (m_next > 0 && m_tokens[m_next - 1].kind != Token::Kind::Open &&
            m_tokens[m_next - 1].kind != Token::Kind::Relation)
            throw Refusal{texts::filled(texts::kTermMissingAfter, m_tokens[m_next - 1].typed),
                          here.at, 0};
        // "x =" reaches here: the previous token is a relation and only End follows.
        if (here.kind == Token::Kind::End)
            throw Refusal{std::string(texts::kTermMissingAtEnd), here.at, 0};
        // E.g. "= 1" names "=", and "()" names ")"; span 0 marks a place between characters.
        throw Refusal{texts::filled(texts::kTermMissingBefore, here.typed), here.at, 0};
    }

    Node sum() {
        Node node{Node::Kind::Sum};
        node.at = peek().at;
        bool minus = false;
        // Only the first term may lack a sign; each term's sign goes in minus, parallel to parts.
        if (peek().kind == Token::Kind::Plus || peek().kind == Token::Kind::Minus)
            minus = next().kind == Token::Kind::Minus;
        for (;;) {
            node.parts.push_back(term());
            node.minus.push_back(minus);
            if (peek().kind != Token::Kind::Plus && peek().kind != Token::Kind::Minus)
                break;
            minus = next().kind == Token::Kind::Minus;
        }
        // The span runs up to the next token's place, so blanks before it are counted.
        node.span = peek().at - node.at;
        // A single term without a minus is returned as itself rather than a Sum of one; "-x" stays
        // a Sum.
        if (node.parts.size() == 1 && !node.minus[0])
            return std::move(node.parts[0]);
        return node;
    }

    // Factors, multiplied or divided from the left: "2/3x" is (2/3)·x, as ⅔x is read.
    Node term() {
        Node node = signedFactor();
        for (;;) {
            const Token::Kind kind = peek().kind;
            // A letter or "(" right after a factor multiplies, as in "2x" or "x(x − 1)"; a number
            // does not, and equation refuses it.
            const bool implicit = kind == Token::Kind::Letter || kind == Token::Kind::Open;
            if (kind != Token::Kind::Times && kind != Token::Kind::Divide && !implicit)
                return node;
            if (!implicit)
                next();
            // A signed factor allows "x·−2" after an explicit sign.
            Node right = signedFactor();
            if (kind == Token::Kind::Divide) {
                // Dividing by anything that holds the unknown is refused, pointing at the whole
                // divisor.
                if (holdsUnknown(right))
                    throw Refusal{
                        texts::filled(texts::kUnknownInDenominator, typedAt(right.at, right.span)),
                        right.at, right.span};
                // Division binds from the left: "2/3x" first makes Quotient(2, 3), which the
                // implicit x then wraps in a Product.
                Node quotient{Node::Kind::Quotient};
                quotient.at = node.at;
                quotient.span = right.at + right.span - node.at;
                quotient.parts = {std::move(node), std::move(right)};
                node = std::move(quotient);
                continue;
            }
            // Consecutive products are flattened into one Product; explicit_ records per part
            // whether a sign was typed, with false for the first.
            if (node.kind != Node::Kind::Product) {
                Node product{Node::Kind::Product};
                product.at = node.at;
                product.explicit_.push_back(false);
                product.parts.push_back(std::move(node));
                node = std::move(product);
            }
            node.span = right.at + right.span - node.at;
            node.explicit_.push_back(!implicit);
            node.parts.push_back(std::move(right));
        }
    }

    // A factor with its own sign, as after "·": "x·(−2)", "x·−2".
    Node signedFactor() {
        // Recursive, so "--2" is Negative(Negative(2)); a "+" just yields the factor after it.
        if (peek().kind != Token::Kind::Minus && peek().kind != Token::Kind::Plus)
            return power();
        const Token sign = next();
        Node inner = signedFactor();
        if (sign.kind == Token::Kind::Plus)
            return inner;
        Node node{Node::Kind::Negative};
        node.at = sign.at;
        node.span = inner.at + inner.span - sign.at;
        node.parts.push_back(std::move(inner));
        return node;
    }

    Node power() {
        Node base = primary();
        if (peek().kind != Token::Kind::Power && peek().kind != Token::Kind::Raised)
            return base;
        Token exponent = next();
        // After "^" or "**" the exponent must be a Number, bracketed or not; a Raised token
        // already holds its digits.
        if (exponent.kind == Token::Kind::Power) {
            const bool bracketed = peek().kind == Token::Kind::Open;
            if (bracketed)
                next();
            // termMissing names "^" here, or, after a "(", reports the term missing at the end.
            if (peek().kind == Token::Kind::End)
                termMissing();
            // E.g. "x^y" or "x^-2" is refused, quoting the token found.
            if (peek().kind != Token::Kind::Number)
                throw Refusal{texts::filled(texts::kBadExponent, peek().typed), peek().at,
                              peek().span};
            exponent = next();
            if (bracketed) {
                // For "x^(2+1)" the message quotes "2+", the characters from the exponent through
                // the token that stands where ")" should.
                if (peek().kind != Token::Kind::Close) {
                    // What stands in the brackets as typed, up to what should have closed them.
                    const std::size_t span = peek().at + peek().span - exponent.at;
                    throw Refusal{texts::filled(texts::kBadExponent, typedAt(exponent.at, span)),
                                  exponent.at, span};
                }
                next();
            }
        }
        // Only a single digit 0 to 4 is accepted, so "x^5", "x^12", "x^2.0" and "x²³" (text "23")
        // are refused.
        if (exponent.text.size() != 1 || exponent.text[0] > '4')
            throw Refusal{texts::filled(texts::kBadExponent, exponent.typed), exponent.at,
                          exponent.span};
        // A second exponent, as in "x^2^3" or "x²^2", is refused.
        if (peek().kind == Token::Kind::Power || peek().kind == Token::Kind::Raised)
            throw Refusal{std::string(texts::kPowerOfPower), peek().at, peek().span};
        Node node{Node::Kind::Power};
        node.at = base.at;
        node.span = exponent.at + exponent.span - base.at;
        node.text = exponent.text;
        node.parts.push_back(std::move(base));
        return node;
    }

    Node primary() {
        const Token& here = peek();
        switch (here.kind) {
        case Token::Kind::Number: {
            Node node{Node::Kind::Number};
            node.text = here.text;
            node.at = here.at;
            node.span = here.span;
            // A number typed again is read once: one of 10⁻⁹⁹⁹⁹⁹ takes a millisecond.
            const auto known =
                std::find_if(m_numbers.begin(), m_numbers.end(),
                             [&](const auto& read) { return read.first == here.text; });
            if (known != m_numbers.end()) {
                node.value = known->second;
            } else {
                try {
                    // A text that numberAt cut but readNumber cannot take is refused as not a
                    // number, quoting it as typed.
                    const runtime::Number number = runtime::readNumber(here.text);
                    node.value = notation::valueOf(Coefficient{here.text, number});
                } catch (const runtime::Error&) {
                    throw Refusal{texts::filled(texts::kNotANumber, here.typed), here.at,
                                  here.span};
                }
                m_numbers.emplace_back(here.text, node.value);
            }
            next();
            return node;
        }
        case Token::Kind::Letter: {
            // The first letter fixes the unknown; a different one, including the other case of the
            // same letter, is refused, naming both.
            if (m_unknown.empty())
                m_unknown = here.text;
            else if (m_unknown != here.text)
                throw Refusal{texts::filled(texts::kTwoUnknowns, {m_unknown, here.text}), here.at,
                              1};
            Node node{Node::Kind::Unknown};
            node.at = here.at;
            node.span = 1;
            next();
            return node;
        }
        case Token::Kind::Open: {
            const Token open = next();
            // The depth is checked before recursing, so deep nesting stops with a message rather
            // than deeper recursion.
            if (++m_depth > kDeepestBrackets)
                throw Refusal{
                    texts::filled(texts::kBracketsTooDeep, std::to_string(kDeepestBrackets)),
                    open.at, 1};
            Node inner = sum();
            --m_depth;
            if (peek().kind != Token::Kind::Close) {
                // At End or a relation the bracket was left open, and the message points at the
                // "(".
                if (peek().kind == Token::Kind::End || peek().kind == Token::Kind::Relation)
                    throw Refusal{std::string(texts::kBracketNotClosed), open.at, 1};
                // Any other token here, e.g. the "2" in "(x 2)", could not continue the sum.
                throw Refusal{texts::filled(texts::kOperationMissing, peek().typed), peek().at,
                              peek().span};
            }
            const Token close = next();
            Node node{Node::Kind::Group};
            node.at = open.at;
            // From "(" through ")", which is always one character.
            node.span = close.at + 1 - open.at;
            node.parts.push_back(std::move(inner));
            return node;
        }
        default:
            // A ")" at depth 0 where a term should start was never opened; inside brackets, "()"
            // falls to termMissing.
            if (here.kind == Token::Kind::Close && m_depth == 0)
                throw Refusal{std::string(texts::kBracketNotOpened), here.at, 1};
            termMissing();
        }
    }

    // The text typed from a place, as many characters as span.
    std::string typedAt(std::size_t at, std::size_t span) const {
        std::size_t from = 0, characters = 0;
        // Walks characters by their lead bytes from the start of m_typed, as the token places are
        // counted, then takes span more.
        for (; from < m_typed.size() && characters < at; ++characters)
            from += lengthOf(static_cast<unsigned char>(m_typed[from]));
        std::size_t to = from;
        for (; to < m_typed.size() && characters < at + span; ++characters)
            to += lengthOf(static_cast<unsigned char>(m_typed[to]));
        return visible(m_typed.substr(from, to - from));
    }

    std::string_view m_typed;
    std::vector<Token> m_tokens;
    // Index of the next token to read.
    std::size_t m_next = 0;
    // How many brackets are open around the current sum.
    int m_depth = 0;
    std::string m_unknown;
    std::vector<std::pair<std::string, mpq_class>> m_numbers; // read so far, as typed
};

} // namespace

// True if the node or any node below it is the unknown.
bool holdsUnknown(const Node& node) {
    return node.kind == Node::Kind::Unknown ||
           std::any_of(node.parts.begin(), node.parts.end(), holdsUnknown);
}

// True if the node or any node below it is a bracketed Group.
bool holdsBrackets(const Node& node) {
    return node.kind == Node::Kind::Group ||
           std::any_of(node.parts.begin(), node.parts.end(), holdsBrackets);
}

// Whether text is well-formed UTF-8: each lead byte with its continuation bytes, no more, and
// neither a longer form of a shorter character nor a surrogate.
bool wellFormed(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Leads 0x80 to 0xC1 give 0: continuation bytes and the two-byte leads that could only
        // encode ASCII.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lengthOf(lead);
        // Leads above 0xF4 would go past U+10FFFF, and a sequence may not run past the end.
        if (length == 0 || lead > 0xF4 || i + length > text.size())
            return false;
        for (std::size_t j = 1; j < length; ++j)
            if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80)
                return false;
        if (length > 2) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // By lead: E0 needs a second byte of at least A0 and F0 one of at least 90, against
            // longer forms; ED above 9F would be a surrogate; F4 above 8F would go past U+10FFFF.
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
                return false;
        }
        i += length;
    }
    return true;
}

std::string visible(std::string_view typed) {
    const auto [before, after] = margins(typed);
    std::string shown;
    // Skips the margins as tokensOf does.
    for (std::size_t i = before; i < typed.size() - after;) {
        const std::size_t length =
            std::min(lengthOf(static_cast<unsigned char>(typed[i])), typed.size() - after - i);
        const std::string character = quoted(typed.substr(i, length));
        // Only a character shown by its code is longer than its bytes, so U+0001 becomes
        // "«U+0001»" while "x" and a tab's blank stay as they are.
        shown += character.size() > length ? "\u00AB" + character + "\u00BB" : character;
        i += length;
    }
    return shown;
}

Read read(std::string_view typed) {
    // Checked first, since lengthOf and codePoint take every lead byte at its word.
    if (!wellFormed(typed))
        throw Refusal{std::string(texts::kNotUtf8), 0, 0};
    // Counted without what a paste from a file brings besides the exercise.
    const auto [before, after] = margins(typed);
    const std::string_view kept = typed.substr(before, typed.size() - before - after);
    // Counting bytes that are not continuation bytes gives the number of characters.
    if (std::count_if(kept.begin(), kept.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }) > static_cast<std::ptrdiff_t>(kLongestExercise))
        throw Refusal{texts::filled(texts::kExerciseTooLong, std::to_string(kLongestExercise)), 0,
                      0};
    // The whole text is passed, as tokensOf drops the margins itself and keeps places counted from
    // the mark.
    std::vector<Token> tokens = tokensOf(typed);
    if (tokens.size() == 1)
        throw Refusal{std::string(texts::kNoExercise), 0, 0};
    // The parser is a temporary used in this one expression, so typed outlives it.
    return Parser(typed, std::move(tokens)).equation();
}

} // namespace solver::reading
