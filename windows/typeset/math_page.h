// SPDX-License-Identifier: MIT
// The lines of a resolution set as a book sets them, one below the other, each broken to the
// widget's width and laid out once per change: on the screen, and on the pages of a PDF. A
// screen reader reads them as text, a line at a time.
#pragma once

#include "solver/page/math_tree.h"
#include "windows/typeset/math_layout.h"

#include <QWidget>

#include <vector>

class QPainter;

namespace windows {

class MathPage : public QWidget {
    Q_OBJECT

public:
    explicit MathPage(QWidget* parent = nullptr);

    void setLines(std::vector<solver::Math> lines);
    const std::vector<solver::Math>& lines() const { return m_lines; }
    // The lines on lines of text, as Copiar copies them.
    QString text() const;

    // Each line laid out in width, in the widget's font.
    std::vector<MathLines> laidOut(double width) const;
    // The space between one line and the next.
    double lineGap() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The lines laid out in the widget's own width, kept until the lines, the font or the width
    // change.
    const std::vector<MathLines>& current() const;

    std::vector<solver::Math> m_lines;
    mutable std::vector<MathLines> m_layout;
    mutable int m_layoutWidth = -1;
};

// A margin around the lines on the screen.
inline constexpr int kPageMargin = 8;

} // namespace windows
