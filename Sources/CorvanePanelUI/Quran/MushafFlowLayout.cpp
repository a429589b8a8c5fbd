/*
 * Breaks a list of sizes into lines, then turns the lines into a total height or into positions.
 * sizeThatFits() and place() each call arrange() themselves, so their results agree only when both
 * get the same sizes, width and spacing.
 */
#include "MushafFlowLayout.h"

#include <algorithm>

namespace MushafFlowLayout {

QList<Line> arrange(const QList<QSizeF> &sizes, double width, double spacing)
{
    QList<Line> lines{Line{}};
    for (int i = 0; i < sizes.size(); ++i) {
        const QSizeF size = sizes.at(i);
        // An empty line takes its first child whatever the width, so an overwide child leaves no
        // empty line before it. With width 100 and spacing 10, children of 40 and 50 fill the line
        // to exactly 100; a third of 30 would need 140 and starts a new line.
        if (!lines.last().indices.isEmpty() && width < lines.last().width + spacing + size.width())
            lines.append(Line{});
        Line &line = lines.last();
        line.width += line.indices.isEmpty() ? size.width() : spacing + size.width();
        line.indices.append(i);
        line.height = std::max(line.height, size.height());
    }
    // The line the list starts with stays empty only when there are no sizes.
    lines.removeIf([](const Line &line) { return line.indices.isEmpty(); });
    return lines;
}

QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<double> width, double spacing, double lineSpacing)
{
    const double available = width.value_or(unspecifiedWidth);
    const QList<Line> lines = arrange(sizes, available, spacing);
    double height = 0;
    for (const Line &line : lines)
        height += line.height;
    if (!lines.isEmpty())
        height += lineSpacing * double(lines.size() - 1);
    return {available, height};
}

QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, double spacing, double lineSpacing,
                     bool rightToLeft)
{
    QList<QPointF> origins(sizes.size());
    const QList<Line> lines = arrange(sizes, bounds.width(), spacing);
    double y = bounds.top();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const Line &line = lines.at(k);
        const qsizetype count = line.indices.size();
        // The room left over for each gap; the divisor is at least 1 so that a single child does
        // not divide by zero. With width 300, spacing 10 and three children of 80, the line is 260
        // wide and slack is 20, below 30, so the step is 30 and the offsets 0, 110 and 220 end at
        // 300.
        const double slack = (bounds.width() - line.width) / double(std::max<qsizetype>(count - 1, 1));
        const bool justified = k < lines.size() - 1 && count >= 2 && slack < 3 * spacing;
        // For a child wider than the bounds this is negative, so it sticks out equally on both
        // sides.
        double offset = justified ? 0 : (bounds.width() - line.width) / 2;
        const double step = justified ? spacing + slack : spacing;
        for (const int index : line.indices) {
            const QSizeF size = sizes.at(index);
            const double x = rightToLeft ? bounds.right() - offset - size.width() : bounds.left() + offset;
            origins[index] = QPointF(x, y + (line.height - size.height()) / 2);
            offset += step + size.width();
        }
        y += line.height + lineSpacing;
    }
    return origins;
}

} // namespace MushafFlowLayout
