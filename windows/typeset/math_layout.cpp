// SPDX-License-Identifier: MIT
// Mathematics laid out in boxes and painted.
#include "windows/typeset/math_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace windows {
namespace {

using solver::Math;
using Kind = Math::Kind;

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An exponent's size against its base's.
constexpr double kScript = 0.7;

QFont scaled(QFont font, double factor) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor + 0.5)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

MathBox textBox(Kind kind, const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    MathBox box;
    box.kind = kind;
    box.text = text;
    box.font = font;
    box.width = metrics.horizontalAdvance(text);
    box.ascent = metrics.ascent();
    box.descent = metrics.descent();
    return box;
}

// Parts one after another on one baseline.
MathBox row(std::vector<MathBox> parts) {
    MathBox box;
    for (MathBox& part : parts) {
        part.offset = QPointF(box.width, 0);
        box.width += part.width;
        box.ascent = std::max(box.ascent, part.ascent);
        box.descent = std::max(box.descent, part.descent);
        box.parts.push_back(std::move(part));
    }
    return box;
}

// The height of the fraction rule and the minus sign above the baseline.
double axis(const QFontMetricsF& metrics) {
    return metrics.strikeOutPos();
}

double ruleThickness(const QFontMetricsF& metrics) {
    return std::max(1.0, metrics.lineWidth());
}

MathBox fraction(MathBox numerator, MathBox denominator, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double em = metrics.height();
    const double thickness = ruleThickness(metrics), gap = 0.12 * em, pad = 0.12 * em;
    MathBox box;
    box.kind = Kind::Fraction;
    box.rule = axis(metrics);
    box.thickness = thickness;
    box.width = std::max(numerator.width, denominator.width) + 2 * pad;
    numerator.offset = QPointF((box.width - numerator.width) / 2,
                               -(box.rule + thickness / 2 + gap + numerator.descent));
    denominator.offset = QPointF((box.width - denominator.width) / 2,
                                 -box.rule + thickness / 2 + gap + denominator.ascent);
    box.ascent = box.rule + thickness / 2 + gap + numerator.ascent + numerator.descent;
    box.descent = denominator.ascent + denominator.descent + gap + thickness / 2 - box.rule;
    box.parts = {std::move(numerator), std::move(denominator)};
    return box;
}

MathBox root(MathBox radicand, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double em = metrics.height();
    const double thickness = ruleThickness(metrics), gap = 0.12 * em;
    MathBox box;
    box.kind = Kind::Root;
    box.thickness = thickness;
    box.rule = radicand.ascent + gap + thickness / 2; // the bar, over the whole radicand
    const double sign = 0.5 * em;
    radicand.offset = QPointF(sign + 0.08 * em, 0);
    box.width = radicand.offset.x() + radicand.width + 0.08 * em;
    box.ascent = box.rule + thickness;
    box.descent = std::max(radicand.descent, metrics.descent() * 0.5);
    box.parts = {std::move(radicand)};
    return box;
}

MathBox power(MathBox base, const QString& exponent, const QFont& font) {
    const QFontMetricsF metrics(font);
    MathBox raised = textBox(Kind::Symbols, exponent, scaled(font, kScript));
    const double shift = std::max(0.33 * metrics.height(), base.ascent - 0.7 * raised.ascent);
    MathBox box;
    box.kind = Kind::Power;
    raised.offset = QPointF(base.width + 0.05 * metrics.height(), -shift);
    box.width = raised.offset.x() + raised.width;
    box.ascent = std::max(base.ascent, shift + raised.ascent);
    box.descent = std::max(base.descent, raised.descent - shift);
    box.parts = {std::move(base), std::move(raised)};
    return box;
}

// In brackets: the font's own where they are as tall as it, drawn to the height of what they
// hold where it is taller (its text is then empty).
MathBox brackets(MathBox inner, const QFont& font) {
    const QFontMetricsF metrics(font);
    const bool glyphs =
        inner.ascent <= metrics.ascent() + 0.5 && inner.descent <= metrics.descent() + 0.5;
    const double side =
        glyphs ? metrics.horizontalAdvance(QLatin1Char('(')) : 0.35 * metrics.height();
    MathBox box;
    box.kind = Kind::Brackets;
    box.font = font;
    box.text = glyphs ? QStringLiteral("()") : QString();
    box.thickness = ruleThickness(metrics);
    inner.offset = QPointF(side, 0);
    box.width = inner.width + 2 * side;
    box.ascent = std::max(inner.ascent, metrics.ascent());
    box.descent = std::max(inner.descent, metrics.descent());
    box.parts = {std::move(inner)};
    return box;
}

// A text cut where a row may end: in words after each blank, in mathematics after the blank
// that follows a relation or a comma ("x = " ends "= "), never inside a value such as
// "−1 − 2 i". Each piece with whether a row may end after it.
std::vector<std::pair<QString, bool>> pieces(const QString& text, bool words) {
    static const QString kRelations = QStringLiteral("=\u2192\u2248<>\u2264\u2265,;:");
    std::vector<std::pair<QString, bool>> cut;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && (words || (i > 0 && kRelations.contains(text[i - 1])))) {
            cut.emplace_back(text.mid(start, i + 1 - start), true);
            start = i + 1;
        }
    if (start < text.size())
        cut.emplace_back(text.mid(start), false);
    return cut;
}

void flatten(const Math& math, std::vector<const Math*>& into) {
    if (math.kind() == Kind::Row) {
        for (const Math& part : math.parts())
            flatten(part, into);
        return;
    }
    into.push_back(&math);
}

// A piece of a line: a part laid out, and whether a row may end after it.
struct Piece {
    MathBox box;
    bool breakAfter = false;
};

} // namespace

MathBox layOut(const Math& math, const QFont& font) {
    switch (math.kind()) {
    case Kind::Symbols:
    case Kind::Words:
        return textBox(math.kind(), fromUtf8(math.text()), font);
    case Kind::Row: {
        std::vector<MathBox> parts;
        for (const Math& part : math.parts())
            parts.push_back(layOut(part, font));
        return row(std::move(parts));
    }
    case Kind::Factor: {
        MathBox box = row({layOut(math.parts()[0], font)});
        box.kind = Kind::Factor;
        return box;
    }
    case Kind::Fraction:
        return fraction(layOut(math.parts()[0], font), layOut(math.parts()[1], font), font);
    case Kind::Root:
        return root(layOut(math.parts()[0], font), font);
    case Kind::Power:
        return power(layOut(math.parts()[0], font), fromUtf8(math.text()), font);
    case Kind::Brackets:
        return brackets(layOut(math.parts()[0], font), font);
    }
    return {};
}

namespace {

// The line's words: the pieces between two places where a row may end, each to be set on one
// row where it fits. A part too wide for a row is set on a line of text, which breaks.
std::vector<std::vector<MathBox>> wordsOf(const Math& line, const QFont& font, double width) {
    const double indent = QFontMetricsF(font).height();
    std::vector<const Math*> parts;
    flatten(line, parts);
    std::vector<Piece> queue;
    const auto addText = [&](Kind kind, const QString& text, bool anyBlank) {
        for (const auto& [piece, breakAfter] : pieces(text, anyBlank))
            queue.push_back({textBox(kind, piece, font), breakAfter});
    };
    for (const Math* part : parts) {
        if (part->kind() == Kind::Symbols || part->kind() == Kind::Words) {
            addText(part->kind(), fromUtf8(part->text()), part->kind() == Kind::Words);
            continue;
        }
        MathBox box = layOut(*part, font);
        if (box.width <= width - indent)
            queue.push_back({std::move(box), false});
        else
            addText(Kind::Symbols, fromUtf8(part->plain()), true);
    }
    std::vector<std::vector<MathBox>> words(1);
    for (Piece& piece : queue) {
        words.back().push_back(std::move(piece.box));
        if (piece.breakAfter)
            words.emplace_back();
    }
    return words;
}

} // namespace

MathLines layOutLine(const Math& line, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    const double indent = metrics.height();
    std::vector<std::vector<MathBox>> words = wordsOf(line, font, width);
    const auto isText = [](const MathBox& box) {
        return box.kind == Kind::Symbols || box.kind == Kind::Words;
    };
    // A blank that ends a row is not set: the row ends at its last mark.
    const auto blankAtEnd = [&](const MathBox& box) {
        if (!isText(box) || !box.text.endsWith(QLatin1Char(' ')))
            return 0.0;
        return box.width - metrics.horizontalAdvance(box.text.left(box.text.size() - 1));
    };

    MathLines lines;
    std::vector<MathBox> current;
    double x = 0;
    const auto endRow = [&] {
        if (!current.empty() && blankAtEnd(current.back()) > 0) {
            const MathBox& last = current.back();
            const QString text = last.text.left(last.text.size() - 1);
            if (text.isEmpty())
                current.pop_back();
            else
                current.back() = textBox(last.kind, text, font);
        }
        MathBox done = row(std::move(current));
        current.clear();
        if (!lines.rows.empty())
            done.offset = QPointF(indent, 0);
        lines.rows.push_back(std::move(done));
        x = indent;
    };
    const double mark = metrics.horizontalAdvance(kCarriedOn);
    for (std::vector<MathBox>& word : words) {
        double wide = word.empty() ? 0 : -blankAtEnd(word.back());
        for (const MathBox& box : word)
            wide += box.width;
        // A word too wide for a row of its own starts where it is, and is carried on from there.
        if (!current.empty() && x + wide > width && indent + wide <= width)
            endRow();
        for (MathBox& box : word) {
            // A word wider than a row on its own is broken between its parts as a last resort.
            if (!current.empty() && !isText(box) && x + box.width > width)
                endRow();
            // A number too wide for any row: carried on, a row's worth at a time.
            while (isText(box) && x + box.width - blankAtEnd(box) > width && box.text.size() > 1) {
                const QString& text = box.text;
                qsizetype fits = 0;
                while (fits < text.size() &&
                       x + metrics.horizontalAdvance(text.left(fits + 1)) + mark <= width)
                    ++fits;
                if (fits > 0 && text[fits - 1].isHighSurrogate())
                    --fits;
                if (fits == 0) {
                    if (!current.empty()) {
                        endRow();
                        continue;
                    }
                    fits = text[0].isHighSurrogate() ? 2 : 1; // one character a row, at least
                }
                current.push_back(textBox(box.kind, text.left(fits) + kCarriedOn, font));
                endRow();
                // The next row starts at a digit, not at the blank between two groups.
                qsizetype rest = fits;
                while (rest < text.size() - 1 && text[rest].isSpace())
                    ++rest;
                box = textBox(box.kind, text.mid(rest), font);
            }
            x += box.width;
            current.push_back(std::move(box));
        }
    }
    if (!current.empty() || lines.rows.empty())
        endRow();
    const double leading = 0.2 * metrics.height();
    double y = 0;
    for (MathBox& rowBox : lines.rows) {
        y += rowBox.ascent;
        rowBox.offset.setY(y);
        y += rowBox.descent + leading;
    }
    lines.height = y - leading;
    return lines;
}

void paint(QPainter& painter, const MathBox& box, QPointF origin) {
    const QPointF at = origin + box.offset;
    switch (box.kind) {
    case Kind::Symbols:
    case Kind::Words:
        painter.setFont(box.font);
        painter.drawText(at, box.text);
        return;
    case Kind::Fraction: {
        const QPen pen = painter.pen();
        painter.setPen(QPen(pen.color(), box.thickness, Qt::SolidLine, Qt::FlatCap));
        const double y = at.y() - box.rule;
        painter.drawLine(QPointF(at.x() + box.thickness, y),
                         QPointF(at.x() + box.width - box.thickness, y));
        painter.setPen(pen);
        break;
    }
    case Kind::Root: {
        const QPen pen = painter.pen();
        painter.setPen(
            QPen(pen.color(), box.thickness, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        const MathBox& radicand = box.parts[0];
        const double top = at.y() - box.rule, bottom = at.y() + box.descent;
        const double left = at.x(), sign = radicand.offset.x();
        const double middle = at.y() - 0.35 * (box.rule - 0);
        QPainterPath path;
        path.moveTo(left + 0.05 * sign, middle + 0.1 * sign);
        path.lineTo(left + 0.25 * sign, middle);
        path.lineTo(left + 0.55 * sign, bottom);
        path.lineTo(left + sign, top);
        path.lineTo(at.x() + box.width, top);
        painter.drawPath(path);
        painter.setPen(pen);
        break;
    }
    case Kind::Brackets: {
        const MathBox& inner = box.parts[0];
        const double side = inner.offset.x();
        if (!box.text.isEmpty()) {
            painter.setFont(box.font);
            painter.drawText(at, QStringLiteral("("));
            painter.drawText(at + QPointF(side + inner.width, 0), QStringLiteral(")"));
            break;
        }
        const QPen pen = painter.pen();
        painter.setPen(QPen(pen.color(), box.thickness * 1.2, Qt::SolidLine, Qt::RoundCap));
        const double top = at.y() - box.ascent + box.thickness,
                     bottom = at.y() + box.descent - box.thickness;
        QPainterPath left, right;
        left.moveTo(at.x() + side * 0.8, top);
        left.quadTo(at.x() + side * 0.05, (top + bottom) / 2, at.x() + side * 0.8, bottom);
        const double end = at.x() + side + inner.width;
        right.moveTo(end + side * 0.2, top);
        right.quadTo(end + side * 0.95, (top + bottom) / 2, end + side * 0.2, bottom);
        painter.drawPath(left);
        painter.drawPath(right);
        painter.setPen(pen);
        break;
    }
    case Kind::Row:
    case Kind::Factor:
    case Kind::Power:
        break;
    }
    for (const MathBox& part : box.parts)
        paint(painter, part, at);
}

} // namespace windows
