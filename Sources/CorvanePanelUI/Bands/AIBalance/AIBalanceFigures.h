#pragma once

#include "CorvaneModels/AIUsage/AIUsagePoint.h"
#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>

#include <optional>

/// What the AI balance band draws, worked out from the assistants' meters and their history:
/// the hero, the tiles and their order, the tile texts and bar, the ring's figure and the
/// sparkline's points. Everything is recomputed from the model's lists on each evaluation.
namespace AIBalanceFigures {

/// The balance tint: red at 10 % or less, orange up to 25 %, the band's accent above or
/// without a percentage.
enum class Tint { accent, orange, red };
[[nodiscard]] Tint tintOf(const std::optional<double> &remaining);

/// The percentage as a whole number, halves away from zero.
[[nodiscard]] int rounded(double percent);

/// The assistant the band features: the lowest 5-hour balance; without any, the most 5-hour
/// tokens (the earlier one on a tie); none when neither is known.
[[nodiscard]] std::optional<AIUsageSnapshot> hero(const QList<AIUsageSnapshot> &usage);

/// The assistants beside the hero.
struct Tiles {
    QList<AIUsageSnapshot> shown;     ///< metered ones with a tile, at most 6 (5 beside the installed tile)
    QList<AIUsageSnapshot> installed; ///< detected without any meter
    qint64 busiest = 1;               ///< the largest 5-hour token count of all, which scales the token bars
};
[[nodiscard]] Tiles tiles(const QList<AIUsageSnapshot> &usage, const std::optional<AIUsageSnapshot> &hero);

/// The cells of the wide grid, two to a row.
enum class Cell { provider, installed, placeholder };
[[nodiscard]] QList<Cell> wideCells(const Tiles &tiles);
/// How many assistants the narrow list leaves out: the shown ones beyond two and the installed.
[[nodiscard]] int narrowHidden(const Tiles &tiles);

/// "42%", "12K · 5h", "3 · 7d", or empty.
[[nodiscard]] QString metric(const AIUsageSnapshot &usage);
/// Name, week's tokens, reset and pace, those known, joined with " · ".
[[nodiscard]] QString tooltip(const AIUsageSnapshot &usage, const QDateTime &now);

/// A tile's bar as fractions of its width.
struct Bar {
    bool shown = false;
    bool tokens = false;           ///< drawn from the 5-hour tokens (a fainter fill, no marker)
    double fill = 0;               ///< fraction of the width filled
    std::optional<double> marker;  ///< fraction of the width where a steady pace would be
    friend bool operator==(const Bar &, const Bar &) = default;
};
[[nodiscard]] Bar bar(const AIUsageSnapshot &usage, qint64 busiest, const QDateTime &now);
/// The token bar never draws narrower than this, points.
inline constexpr double minimumTokenBar = 3;

/// The history points of one provider, in history order.
[[nodiscard]] QList<AIUsagePoint> pointsOf(const QList<AIUsagePoint> &history, const QString &provider);
/// The points of the last five hours.
[[nodiscard]] QList<AIUsagePoint> recent(const QList<AIUsagePoint> &points, const QDateTime &now);
/// The sparkline's path in a `width` × `height` area (y down); empty with fewer than two recent points.
[[nodiscard]] QList<QPointF> sparkline(const QList<AIUsagePoint> &points, double width, double height,
                                       const QDateTime &now);

/// The hero's forecast line.
enum class ForecastKind { outUntilReset, runsOut, lastsUntilReset, pace };
struct Forecast {
    ForecastKind kind = ForecastKind::pace;
    QDateTime runsOutAt; ///< for runsOut
    QString pace;        ///< for pace: the pacing text or "Learning your pace…"
};
[[nodiscard]] Forecast forecast(const AIUsageSnapshot &hero, const QList<AIUsagePoint> &history, const QDateTime &now);

} // namespace AIBalanceFigures
