#include "AgentHookEvent.h"

#include "HookText.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

using namespace Qt::StringLiterals;

namespace {

using State = AgentHookSession::State;
using AgentHookEvent::End;
using AgentHookEvent::Update;
using AgentHookEvent::Upsert;

/// The text under `key`; a value of another JSON type counts as absent.
std::optional<QString> text(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QString> cutDetail(const std::optional<QString> &detail)
{
    if (!detail)
        return std::nullopt;
    return HookText::prefix(*detail, AgentHookEvent::detailLimit);
}

/// Builds the upserts of one post, which share source, project and time.
struct SessionMaker {
    QString source;
    std::optional<QString> project;
    QDateTime now;

    [[nodiscard]] Update upsert(const QString &id, State state, std::optional<QString> detail) const
    {
        return Upsert{AgentHookSession{id, source, state, std::move(detail), project, now}};
    }
};

std::optional<Update> readClaude(const QJsonObject &object, const SessionMaker &make)
{
    const QString id = u"claude-"_s + text(object, "session_id"_L1).value_or(u"default"_s);
    const std::optional<QString> event = text(object, "hook_event_name"_L1);
    if (!event)
        return std::nullopt;
    if (*event == "UserPromptSubmit"_L1)
        return make.upsert(id, State::running, u"Thinking\u2026"_s);
    if (*event == "PreToolUse"_L1)
        return make.upsert(id, State::running, text(object, "tool_name"_L1));
    if (*event == "Stop"_L1)
        return make.upsert(id, State::done, u"Done"_s);
    if (*event == "SessionEnd"_L1)
        return End{id};
    if (*event != "Notification"_L1)
        return std::nullopt;

    const QString message = text(object, "message"_L1).value_or(QString());
    const QString question = message.isEmpty() ? u"Needs your input"_s : message;
    if (const std::optional<QString> kind = text(object, "notification_type"_L1)) {
        if (*kind == "idle_prompt"_L1)
            return make.upsert(id, State::done, u"Done"_s);
        if (*kind == "permission_prompt"_L1 || *kind == "elicitation_dialog"_L1)
            return make.upsert(id, State::waiting, question);
        return std::nullopt;
    }
    // Older versions say only in the message that the assistant is idle.
    if (message.contains("waiting for your input"_L1, Qt::CaseInsensitive))
        return make.upsert(id, State::done, u"Done"_s);
    return make.upsert(id, State::waiting, question);
}

std::optional<Update> readCodex(const QJsonObject &object, const SessionMaker &make)
{
    if (text(object, "type"_L1) != u"agent-turn-complete"_s)
        return std::nullopt;
    const QString thread = text(object, "thread-id"_L1).value_or(text(object, "turn-id"_L1).value_or(u"default"_s));
    const std::optional<QString> message = text(object, "last-assistant-message"_L1);
    return make.upsert(u"codex-"_s + thread, State::done, message ? cutDetail(message) : u"Done"_s);
}

std::optional<Update> readGeneric(const QJsonObject &object, const SessionMaker &make)
{
    const QString id = make.source + u'-' + text(object, "session"_L1).value_or(u"default"_s);
    const QString state = text(object, "state"_L1).value_or(u"running"_s);
    if (state == "end"_L1)
        return End{id};
    const std::optional<State> known = fromRaw<State>(state);
    if (!known)
        return std::nullopt;
    return make.upsert(id, *known, cutDetail(text(object, "detail"_L1)));
}

} // namespace

std::optional<QString> AgentHookEvent::projectName(const QString &directory)
{
    if (directory.isEmpty())
        return std::nullopt;
    QStringView path(directory);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == u"/")
        return u"/"_s;
    return path.sliced(path.lastIndexOf(u'/') + 1).toString();
}

std::optional<AgentHookEvent::Update> AgentHookEvent::parse(const QString &source, QByteArrayView body,
                                                            const QDateTime &now)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    const std::optional<QString> directory = text(object, "cwd"_L1);
    const SessionMaker make{source, directory ? projectName(*directory) : std::nullopt, now};
    if (source == "claude"_L1)
        return readClaude(object, make);
    if (source == "codex"_L1)
        return readCodex(object, make);
    return readGeneric(object, make);
}
