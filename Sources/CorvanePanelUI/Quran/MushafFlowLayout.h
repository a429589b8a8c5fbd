#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <optional>

/// How a Mushaf page's words and ayah markers flow: packed greedily into lines at their ideal
/// sizes; every line but the last stretched to the full width when the stretch is small, else
/// centred at the natural spacing; the last line always centred. Pure; nothing is cached, so
/// every call breaks the lines anew.
namespace MushafFlowLayout {

/// One line: its children's positions in the list, the sum of their widths with `spacing`
/// between neighbours, and its tallest child's height.
struct Line {
    QList<int> indices;
    double width = 0;
    double height = 0;

    friend bool operator==(const Line &, const Line &) = default;
};

/// The width a flow breaks at when it is offered none.
inline constexpr double unspecifiedWidth = 600;

/// The lines of `sizes` (the children's ideal sizes, in order) for the available `width`. A
/// child that brings a line to exactly `width` stays on it; a child wider than `width` gets a
/// line of its own. No children, no lines.
[[nodiscard]] QList<Line> arrange(const QList<QSizeF> &sizes, double width, double spacing);

/// The size the flow asks for: the proposed width itself (600 when none) and the lines'
/// heights with `lineSpacing` between them.
[[nodiscard]] QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<double> width, double spacing,
                                  double lineSpacing);

/// Each child's top-left corner inside `bounds`, in order. Right to left, a line's first child
/// is its rightmost.
[[nodiscard]] QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, double spacing,
                                   double lineSpacing, bool rightToLeft);

} // namespace MushafFlowLayout
