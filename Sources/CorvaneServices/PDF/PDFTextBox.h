#pragma once

#include "CorvaneServices/PDF/PDFMark.h"

#include <QtGui/QFont>

#include <memory>

class QPainter;
class QTextLayout;

/// A free-text mark's text laid out in its box, once for both the canvas's picture and the
/// saved copy's appearance, so the two break and place every line alike. Coordinates are the
/// box's own: origin at its top left, y growing downward, in points.
///
/// The text wraps at word boundaries to the box's width (a word longer than the width breaks
/// anywhere) and reads from the box's top, every line 1.1 × the font size below the last, so
/// that two lines fill a box of the placed height (2.2 × the font size). Only the lines that
/// start inside the box are shown; what reaches past its edges is clipped.
class PDFTextBox
{
public:
    static constexpr double lineHeightFactor = 1.1;
    /// Where a line's baseline lies in its 1.1-size slot, as a fraction of the font size.
    static constexpr double baselineFactor = 0.85;

    explicit PDFTextBox(const PDFMark &mark);
    ~PDFTextBox();
    PDFTextBox(const PDFTextBox &) = delete;
    PDFTextBox &operator=(const PDFTextBox &) = delete;

    /// The canvas's font for the mark: its family (Helvetica, Times New Roman and Menlo as the
    /// metric-compatible Liberation faces), its size in points as pixels, bold and italic, with
    /// unhinted outlines so that the page picture and the copy measure alike.
    [[nodiscard]] static QFont font(const PDFMark &mark);

    /// The lines shown, in reading order.
    [[nodiscard]] qsizetype lineCount() const;
    /// A shown line's text, without the break that ends it.
    [[nodiscard]] QString lineText(qsizetype line) const;
    /// Draws one shown line in the mark's colour, clipped to the box.
    void drawLine(QPainter &painter, qsizetype line) const;
    /// Draws every shown line.
    void draw(QPainter &painter) const;

private:
    QSizeF m_size;
    QColor m_color;
    std::unique_ptr<QTextLayout> m_layout;
    qsizetype m_shown = 0;
};
