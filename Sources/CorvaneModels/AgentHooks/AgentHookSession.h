#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// One coding-assistant session as the notch shows it, made from the assistant's hook posts.
/// Identified by `id`; equal when every field is. Its texts come from outside: show them as
/// plain text.
struct AgentHookSession {
    Q_GADGET
    QML_VALUE_TYPE(agentHookSession)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString source MEMBER source CONSTANT FINAL)
    /// The state's raw value: "running", "waiting" or "done".
    Q_PROPERTY(QString state READ qmlState CONSTANT FINAL)
    /// Empty without one (see hasDetail).
    Q_PROPERTY(QString detail READ detailText CONSTANT FINAL)
    Q_PROPERTY(bool hasDetail READ hasDetail CONSTANT FINAL)
    /// Empty without one (see hasProject).
    Q_PROPERTY(QString project READ projectText CONSTANT FINAL)
    Q_PROPERTY(bool hasProject READ hasProject CONSTANT FINAL)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt CONSTANT FINAL)
    Q_PROPERTY(QString sourceTitle READ sourceTitle CONSTANT FINAL)

public:
    /// What the assistant is doing; raw values "running", "waiting", "done".
    enum class State {
        running, ///< it works
        waiting, ///< it needs the user
        done,    ///< it finished
    };

    /// The source and the assistant's own session identifier ("claude-…", "codex-…").
    QString id;
    /// "claude", "codex" or the generic source of the post's path (lowercase letters, digits, "-").
    QString source;
    State state = State::running;
    /// One line for the user: the tool in use, the question asked, the last answer.
    std::optional<QString> detail;
    /// The last path component of the assistant's working directory.
    std::optional<QString> project;
    /// When the post was read.
    QDateTime updatedAt;

    /// "Claude", "Codex", "ChatGPT", or the source with each word capitalised ("test" → "Test").
    [[nodiscard]] QString sourceTitle() const;

    [[nodiscard]] QString qmlState() const;
    [[nodiscard]] QString detailText() const { return detail.value_or(QString()); }
    [[nodiscard]] bool hasDetail() const { return detail.has_value(); }
    [[nodiscard]] QString projectText() const { return project.value_or(QString()); }
    [[nodiscard]] bool hasProject() const { return project.has_value(); }

    friend bool operator==(const AgentHookSession &, const AgentHookSession &) = default;
};

template <>
struct EnumTable<AgentHookSession::State> {
    static constexpr EnumEntry<AgentHookSession::State> entries[] = {
        {AgentHookSession::State::running, "running"},
        {AgentHookSession::State::waiting, "waiting"},
        {AgentHookSession::State::done, "done"},
    };
};
