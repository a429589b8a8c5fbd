#pragma once

#include "AIUsagePlaces.h"

#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QStringList>

#include <optional>

/// The conversation with Codex's command-line tool that reports the rate-limit windows: the
/// tool runs as an app server reading and writing JSON lines on its standard input and output.
namespace CodexRateLimits {

/// The arguments that start the app server.
[[nodiscard]] QStringList arguments();

/// The three request lines, each ending in a line feed: initialize, initialized, and the
/// rate-limit read (id 2).
[[nodiscard]] QByteArray request();

/// The tool to start: the first executable file of ~/.local/bin/codex, /usr/local/bin/codex
/// and /usr/bin/codex; none when there is none.
[[nodiscard]] std::optional<QString> executable(const AIUsagePlaces &places);

/// The Codex snapshot of one output line: the answer with id 2 carrying a primary window
/// with a numeric usedPercent; none for any other line.
[[nodiscard]] std::optional<AIUsageSnapshot> parseAnswer(QByteArrayView line);

/// The first answer among the output received so far (split at line feeds, empty lines
/// dropped, invalid UTF-8 replaced); none when no line is one.
[[nodiscard]] std::optional<AIUsageSnapshot> parseOutput(QByteArrayView output);

} // namespace CodexRateLimits
