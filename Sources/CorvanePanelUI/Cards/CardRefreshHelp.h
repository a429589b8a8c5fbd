#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

/// The tooltip of a data card's refresh button: "Refresh" before the first refresh, else how
/// long ago it was, said as a failure when the last refresh failed.
namespace CardRefreshHelp {

[[nodiscard]] QString text(const std::optional<QDateTime> &updatedAt, bool stale, const QDateTime &now);

} // namespace CardRefreshHelp
