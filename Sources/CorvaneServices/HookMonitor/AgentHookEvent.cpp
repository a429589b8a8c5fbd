/*
 * Turns the JSON body of one hook post into at most one change to a session, an Upsert or an End.
 * parse() decodes the body, reads the working directory that any source may send, and packs
 * source, project and time into a SessionMaker. The source then picks the post struct and the
 * reader that interprets it. Each reader derives the session id from a prefix and the post's own
 * identifier, so later posts of one session replace or end the same entry.
 */
#include "AgentHookEvent.h"

#include "HookText.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"
#include "CorvaneServices/Networking/ReplyJson.h"

using namespace Qt::StringLiterals;

namespace {

using State = AgentHookSession::State;
using AgentHookEvent::End;
using AgentHookEvent::Update;
using AgentHookEvent::Upsert;

// What each tool posts; a member of another JSON type than text counts as absent.

struct ClaudeHookPost {
    Json::Lenient<QString> sessionID;
    Json::Lenient<QString> event;
    Json::Lenient<QString> toolName;
    Json::Lenient<QString> message;
    Json::Lenient<QString> notificationType;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("session_id", &ClaudeHookPost::sessionID),
                          Json::fieldOr("hook_event_name", &ClaudeHookPost::event),
                          Json::fieldOr("tool_name", &ClaudeHookPost::toolName),
                          Json::fieldOr("message", &ClaudeHookPost::message),
                          Json::fieldOr("notification_type", &ClaudeHookPost::notificationType)};
    }
};

struct CodexHookPost {
    Json::Lenient<QString> type;
    Json::Lenient<QString> threadID;
    Json::Lenient<QString> turnID;
    Json::Lenient<QString> lastMessage;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("type", &CodexHookPost::type), Json::fieldOr("thread-id", &CodexHookPost::threadID),
                          Json::fieldOr("turn-id", &CodexHookPost::turnID),
                          Json::fieldOr("last-assistant-message", &CodexHookPost::lastMessage)};
    }
};

struct GenericHookPost {
    Json::Lenient<QString> session;
    Json::Lenient<QString> state;
    Json::Lenient<QString> detail;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("session", &GenericHookPost::session),
                          Json::fieldOr("state", &GenericHookPost::state),
                          Json::fieldOr("detail", &GenericHookPost::detail)};
    }
};

// Read apart from the tool's own fields, so the project is worked out in one place whatever the
// source.
struct HookPostPlace {
    Json::Lenient<QString> cwd;

    static constexpr auto jsonFields() { return std::tuple{Json::fieldOr("cwd", &HookPostPlace::cwd)}; }
};

std::optional<QString> cutDetail(const std::optional<QString> &detail)
{
    // An absent detail stays absent instead of becoming an empty text.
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
        // Filled by position, so the order must follow the members of AgentHookSession.
        return Upsert{AgentHookSession{id, source, state, std::move(detail), project, now}};
    }
};

std::optional<Update> readClaude(const ClaudeHookPost &post, const SessionMaker &make)
{
    // Posts without a session id all share "claude-default". The End below must use the same id as
    // the upserts, or the session would stay.
    const QString id = u"claude-"_s + post.sessionID.valueOr(u"default"_s);
    const std::optional<QString> &event = post.event.value;
    if (!event)
        return std::nullopt;
    if (*event == "UserPromptSubmit"_L1)
        return make.upsert(id, State::running, u"Thinking\u2026"_s);
    // The tool's name is the detail; without one the session still runs, with no detail.
    if (*event == "PreToolUse"_L1)
        return make.upsert(id, State::running, post.toolName.value);
    if (*event == "Stop"_L1)
        return make.upsert(id, State::done, u"Done"_s);
    if (*event == "SessionEnd"_L1)
        return End{id};
    if (*event != "Notification"_L1)
        return std::nullopt;

    const QString message = post.message.valueOr(QString());
    // An absent and an empty message both end up as the fixed question.
    const QString question = message.isEmpty() ? u"Needs your input"_s : message;
    // A notification type, when given, decides alone: the message is then only shown, never
    // searched for signs of idleness.
    if (const std::optional<QString> &kind = post.notificationType.value) {
        if (*kind == "idle_prompt"_L1)
            return make.upsert(id, State::done, u"Done"_s);
        if (*kind == "permission_prompt"_L1 || *kind == "elicitation_dialog"_L1)
            return make.upsert(id, State::waiting, question);
        return std::nullopt;
    }
    // Older versions say only in the message that the assistant is idle.
    if (message.contains("waiting for your input"_L1, Qt::CaseInsensitive))
        return make.upsert(id, State::done, u"Done"_s);
    // With no type, a message that doesn't speak of waiting for input counts as a question, so the
    // session waits.
    return make.upsert(id, State::waiting, question);
}

std::optional<Update> readCodex(const CodexHookPost &post, const SessionMaker &make)
{
    // An absent type compares unequal to the text, so it is dropped here too.
    if (post.type.value != u"agent-turn-complete"_s)
        return std::nullopt;
    // The turn id is only a fallback: thread "a" with turn "b" gives "codex-a", turn "b" alone
    // gives "codex-b".
    const QString thread = post.threadID.valueOr(post.turnID.valueOr(u"default"_s));
    const std::optional<QString> &message = post.lastMessage.value;
    // "Done" replaces only an absent message; an empty one is kept as an empty detail.
    return make.upsert(u"codex-"_s + thread, State::done, message ? cutDetail(message) : u"Done"_s);
}

std::optional<Update> readGeneric(const GenericHookPost &post, const SessionMaker &make)
{
    const QString id = make.source + u'-' + post.session.valueOr(u"default"_s);
    // A post without a state counts as running, while an unknown state text is dropped below.
    const QString state = post.state.valueOr(u"running"_s);
    // Tested before the state lookup because it removes the session instead of updating it.
    if (state == "end"_L1)
        return End{id};
    const std::optional<State> known = fromRaw<State>(state);
    if (!known)
        return std::nullopt;
    return make.upsert(id, *known, cutDetail(post.detail.value));
}

} // namespace

std::optional<QString> AgentHookEvent::projectName(const QString &directory)
{
    if (directory.isEmpty())
        return std::nullopt;
    QStringView path(directory);
    // Stops at one character, so "//" shrinks to "/" and not to nothing.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == u"/")
        return u"/"_s;
    // "/home/me/app/" gives "app"; with no slash lastIndexOf is -1, so the slice starts at 0 and
    // keeps the whole name.
    return path.sliced(path.lastIndexOf(u'/') + 1).toString();
}

std::optional<AgentHookEvent::Update> AgentHookEvent::parse(const QString &source, QByteArrayView body,
                                                            const QDateTime &now)
{
    const Json::Result<QJsonValue> post = ReplyJson::decodeBytes<QJsonValue>(body);
    // Every shape reads from any object, so only the place's read can fail.
    const Json::Result<HookPostPlace> place = post ? ReplyJson::decode<HookPostPlace>(*post) : post.error();
    // Covers both failures, since place takes over the error of post; the dereferences of post
    // below rely on this return.
    if (!place)
        return std::nullopt;
    const std::optional<QString> &directory = place->cwd.value;
    const SessionMaker make{source, directory ? projectName(*directory) : std::nullopt, now};
    if (source == "claude"_L1)
        return readClaude(*ReplyJson::decode<ClaudeHookPost>(*post), make);
    if (source == "codex"_L1)
        return readCodex(*ReplyJson::decode<CodexHookPost>(*post), make);
    return readGeneric(*ReplyJson::decode<GenericHookPost>(*post), make);
}
