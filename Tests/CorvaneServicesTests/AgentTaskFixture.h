/*
 * Runs one agent session against scripted partners. The constructor starts a loopback server,
 * points the settings at the fake desktop driver and builds the session with that server as both
 * of its endpoints, so task and classification requests all end in answer(). That method tells
 * them apart, keeps their bodies and picks the reply. The driver's side is read back from the
 * calls file in the temporary folder, which the fake finds through FAKE_AGENT_DIR.
 */
#pragma once

#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>

namespace AgentTaskTesting {

using namespace Qt::StringLiterals;

inline const QString fakeDesktopPath = QStringLiteral(CORVANE_FAKE_AGENT_DESKTOP);
inline const QByteArray modelPath = "/v1beta/models/gemini-3.8-flash:generateContent";

/// A model answer that completes with `parts`.
inline LoopbackResponse modelReply(const QByteArray &parts)
{
    // The JSON is spliced as text, so parts must already be a JSON array; the closing brackets end
    // content, candidate, list and root.
    return LoopbackResponse::json(R"({"candidates":[{"finishReason":"STOP","content":{"role":"model","parts":)" + parts + "}}]}");
}

inline LoopbackResponse callReply(const QByteArray &name, const QByteArray &arguments)
{
    return modelReply(R"([{"functionCall":{"name":")" + name + R"(","args":)" + arguments + R"(,"id":"c"}}])");
}

// The text goes in unescaped: a quote in it must arrive as \" or the reply is no longer valid
// JSON.
inline LoopbackResponse textReply(const QByteArray &text)
{
    return modelReply(R"([{"text":")" + text + R"("}])");
}

inline const QByteArray window = R"({"pid":4242,"window_id":7})";
// tok-0 is the token the fake desktop reports for its only button in get_window_state.
inline const QByteArray saveButton = R"({"pid":4242,"window_id":7,"element_token":"tok-0"})";

/// An agent session with the desktop driver stand-in as its driver, a scripted model and
/// risk classifier on one loopback server, and a stored model key. The model answers task
/// requests from `script` in order (the last one again once the script ends) and
/// classification requests (those asking for JSON) with `classification`.
class AgentTask
{
public:
    explicit AgentTask(SleepClock &clock = SleepClock::system())
    {
        // The environment belongs to the whole test process, so settings of an earlier test are
        // dropped here. A test sets its own after constructing this object.
        for (const char *name : {"FAKE_AGENT_VERSION", "FAKE_AGENT_DENY", "FAKE_AGENT_FAIL_ACTION", "FAKE_AGENT_APP", "FAKE_AGENT_TITLE"})
            qunsetenv(name);
        qputenv("FAKE_AGENT_DIR", dir.path().toLocal8Bit());
        // Kept out of the assertion because Q_ASSERT does not evaluate its expression in release
        // builds, and the server would not listen.
        const bool listening = server.listen();
        Q_ASSERT(listening);
        Q_UNUSED(listening);
        server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        defaults->set(u"agentCuaPath"_s, fakeDesktopPath);
        backend.setItem(SecretSlots::agentModelKey.item(), "model-key");
        session = std::make_unique<AgentSession>(*defaults, backend, cache, AgentEndpoints{server.url(), server.url()}, clock);
        session->setEnabled(true);
    }

    ~AgentTask()
    {
        // Ends the session while the server, secrets and folder it was built with still exist, and
        // before the variable is removed.
        session.reset();
        qunsetenv("FAKE_AGENT_DIR");
    }

    void submit(const QString &task = u"Save the note"_s)
    {
        session->setDraft(task);
        session->submit();
    }

    /// The tool calls the driver received, by name.
    [[nodiscard]] QStringList driverCalls() const
    {
        QStringList names;
        for (const QJsonValue &call : driverCallValues())
            names.append(Json::string(call[u"name"_s]).value_or(QString()));
        return names;
    }

    // No file yet gives an empty list. A line that does not parse stays in as a null value, so the
    // count still matches the lines written.
    [[nodiscard]] QList<QJsonValue> driverCallValues() const
    {
        QFile file(dir.filePath(u"calls"_s));
        QList<QJsonValue> calls;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    calls.append(Json::parseValue(line).value_or(QJsonValue()));
        return calls;
    }

    /// "role: text" of each transcript entry.
    [[nodiscard]] QStringList lines() const
    {
        QStringList lines;
        for (const AgentTranscriptEntry &entry : session->transcript())
            lines.append(entry.role + u": "_s + entry.text);
        return lines;
    }

    [[nodiscard]] bool isSettled() const
    {
        // A session that has not started is inactive too, hence the second condition.
        return !session->isActive() && session->state() != AgentRunState::idle;
    }

    QTemporaryDir dir;
    LoopbackHttpServer server;
    std::unique_ptr<SettingsStore> defaults = SettingsStore::inMemory();
    InMemorySecretBackend backend;
    SecretCache cache;
    QList<LoopbackResponse> script;
    QByteArray classification = R"({"risk":"routine","summary":"Clicks Save in Notes."})";
    // Reply to /v1/systemone, an error status unless a test replaces it.
    LoopbackResponse jevAnswer = LoopbackResponse::json("{}", 500);
    QList<QJsonValue> taskRequests;  ///< bodies of the task's model requests
    std::function<void()> onTaskRequest; ///< runs as each task request arrives
    QList<QJsonValue> classifierRequests;
    std::unique_ptr<AgentSession> session;

private:
    LoopbackResponse answer(const LoopbackRequest &request)
    {
        if (request.path == u"/v1/systemone"_s) {
            classifierRequests.append(Json::parseValue(request.body).value_or(QJsonValue()));
            return jevAnswer;
        }
        const QJsonValue body = Json::parseValue(request.body).value_or(QJsonValue());
        if (body[u"generationConfig"_s].toObject().contains(u"responseMimeType"_s)) {
            classifierRequests.append(body);
            QByteArray escaped = classification;
            // The classification travels as a string inside the model's JSON: {"risk":"routine"}
            // becomes {\"risk\":\"routine\"}. Only quotes are escaped, so it must hold no
            // backslashes or line breaks.
            escaped.replace('"', "\\\"");
            return textReply(escaped);
        }
        // Stored before the callback runs, so the callback sees this request and can still change
        // the script that answers it.
        taskRequests.append(body);
        if (onTaskRequest)
            onTaskRequest();
        if (script.isEmpty())
            return textReply("Done.");
        // With two scripted replies, request 1 gets index 0, request 2 index 1, and request 3
        // min(3, 2) - 1 = 1 again.
        return script.at(std::min(taskRequests.size(), script.size()) - 1);
    }
};

} // namespace AgentTaskTesting
