#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// The live countdown of the up-next and prayer widgets: "in 2 hr, 5 min", "in 42 sec", "now",
/// "5 min ago". Seconds show only under a minute, so the text changes once a minute otherwise.
namespace CountdownText {

/// The text at `now` for the moment `target`.
[[nodiscard]] QString text(const QDateTime &now, const QDateTime &target);
/// The first moment after `now` at which text() gives another text.
[[nodiscard]] QDateTime nextChange(const QDateTime &now, const QDateTime &target);

} // namespace CountdownText
