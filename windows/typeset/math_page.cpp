// SPDX-License-Identifier: MIT
// The page of lines, and what a screen reader reads of it.
#include "windows/typeset/math_page.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace windows {
namespace {

// The page as a screen reader reads it: read-only text, its lines on lines of text.
class MathPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is editable text so screen readers offer their text commands, and state() then
    // marks it read-only.
    explicit MathPageAccessible(MathPage* page)
        : QAccessibleWidget(page, QAccessible::EditableText) {}

    // Only the text interface is answered here, with this object itself; every other request goes
    // to the base widget interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // A negative end offset reads to the end: for the text "x = 2\ny = 3", text(6, -1) gives "y =
    // 3".
    QString text(int startOffset, int endOffset) const override {
        return all().mid(startOffset, endOffset < 0 ? -1 : endOffset - startOffset);
    }
    // The count, like every read here, rebuilds the page's text from its lines on each call.
    int characterCount() const override { return static_cast<int>(all().size()); }
    // There is never a selection or a cursor to report, so these report empty ranges and ignore
    // changes.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run with no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The factory makes this interface only for a MathPage, so the cast holds.
    QString all() const { return static_cast<const MathPage*>(widget())->text(); }
};

// Returning null for any other object lets Qt build that object's interface some other way.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* page = qobject_cast<MathPage*>(object))
        return new MathPageAccessible(page);
    return nullptr;
}

} // namespace

MathPage::MathPage(QWidget* parent) : QWidget(parent) {
    // The static makes the factory be installed once per process, by the first page built.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The old text is captured before the lines change, so the update event can carry both the old and
// the new text; a layout width of -1 never matches a real width, which is at least 1, so current()
// lays the lines out again.
void MathPage::setLines(std::vector<solver::Math> lines) {
    const QString before = text();
    m_lines = std::move(lines);
    m_layoutWidth = -1;
    updateGeometry();
    update();
    QAccessibleTextUpdateEvent event(this, 0, before, text());
    QAccessible::updateAccessibility(&event);
}

QString MathPage::text() const {
    QStringList lines;
    for (const solver::Math& line : m_lines)
        lines << QString::fromStdString(line.plain());
    return lines.join(QLatin1Char('\n'));
}

double MathPage::lineGap() const {
    return 0.45 * QFontMetricsF(font()).height();
}

std::vector<MathLines> MathPage::laidOut(double width) const {
    std::vector<MathLines> lines;
    for (const solver::Math& line : m_lines)
        lines.push_back(layOutLine(line, font(), width));
    return lines;
}

const std::vector<MathLines>& MathPage::current() const {
    // With the margins of 8, a widget 10 wide gives 10 - 16 = -6, kept at 1.
    const int width = std::max(1, this->width() - 2 * kPageMargin);
    if (width != m_layoutWidth) {
        m_layout = laidOut(width);
        m_layoutWidth = width;
    }
    return m_layout;
}

int MathPage::heightForWidth(int width) const {
    double height = 2 * kPageMargin;
    const std::vector<MathLines> lines = width - 2 * kPageMargin == m_layoutWidth
                                             ? m_layout
                                             : laidOut(std::max(1, width - 2 * kPageMargin));
    for (const MathLines& line : lines)
        height += line.height + lineGap();
    return static_cast<int>(std::ceil(height));
}

QSize MathPage::sizeHint() const {
    return {480, heightForWidth(480)};
}

void MathPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Text));
    double y = kPageMargin;
    for (const MathLines& line : current()) {
        for (const MathBox& row : line.rows)
            paint(painter, row, QPointF(kPageMargin, y));
        y += line.height + lineGap();
    }
    // The half-pixel inset puts the one-pixel dotted outline on pixel centres, inside the widget.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void MathPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only a repaint is asked for; current() sees the new width and lays the lines out again.
    update();
}

void MathPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // A new font changes every box while the width stays the same, so the cache is marked
        // stale by hand.
        m_layoutWidth = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace windows
