#pragma once

#include "CorvaneModels/AgentHooks/AgentHookSession.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>
#include <variant>

/// Reads one hook post of a coding assistant: Claude Code's hook payloads (source "claude"),
/// Codex's notify payload ("codex") and the generic format of any other tool. Pure: it keeps
/// no state and runs on any thread.
namespace AgentHookEvent {

/// Insert this session, or replace the stored session with the same id.
struct Upsert {
    AgentHookSession session;
    friend bool operator==(const Upsert &, const Upsert &) = default;
};

/// The session with this id is over.
struct End {
    QString id;
    friend bool operator==(const End &, const End &) = default;
};

using Update = std::variant<Upsert, End>;

/// Details longer than this many user-perceived characters are cut (Codex and generic posts).
inline constexpr qsizetype detailLimit = 120;

/// The change `body` makes, posted to the lowercased path segment `source` and read at `now`;
/// none when the post changes nothing (not a JSON object, an unknown event, a bad state).
[[nodiscard]] std::optional<Update> parse(const QString &source, QByteArrayView body, const QDateTime &now);

/// The last path component of a working directory, as the session's project.
[[nodiscard]] std::optional<QString> projectName(const QString &directory);

} // namespace AgentHookEvent
