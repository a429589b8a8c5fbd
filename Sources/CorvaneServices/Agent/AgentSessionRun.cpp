// The task of the agent session: the run loop, the gate every step passes, and the execution
// of each proposed call.
#include "AgentSession.h"

#include "AgentActionPolicy.h"
#include "CuaMCPClient.h"
#include "CuaToolResult.h"
#include "GeminiContent.h"
#include "JevClient.h"

#include "CorvaneServices/Desktop/DesktopEntryReader.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

AgentError cancelled()
{
    return AgentError::cancelled();
}

/// The desktop entry that the driver starts for the identifier `bundleId`: the file of that
/// name in the applications folders, the first found; none when there is no such file.
std::optional<DesktopEntry> launchedProgram(const QString &bundleId)
{
    // An empty id would look for ".desktop", and one such as "../x" could name a file outside the
    // applications folders. act() calls this on a pool thread, so it uses nothing of the session.
    if (bundleId.isEmpty() || bundleId.contains(u'/') || bundleId.startsWith(u'.'))
        return std::nullopt;
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, bundleId + u".desktop"_s);
    return file.isEmpty() ? std::nullopt : DesktopEntryReader::read(file);
}

} // namespace

bool AgentSession::isCurrent(QUuid token, const CancellationToken &cancel) const
{
    // Does not test whether the session still exists, and it reads members, so after a co_await
    // callers test their liveness token first.
    return !cancel.isCancelled() && m_runID == token && m_enabled;
}

QCoro::Task<void> AgentSession::run(QUuid token, GeminiAgentClient client, QString prompt, CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    // No error means steps() has already set the completed state; what follows then only releases
    // the task.
    const std::optional<AgentError> error = co_await steps(token, std::move(client), std::move(prompt), cancel);
    // A run that was stopped or replaced leaves everything to whoever did it.
    if (!alive || m_runID != token)
        co_return;
    if (error) {
        setState(error->isCancelled() ? AgentRunState::cancelled : AgentRunState::failed);
        const QString text = safeError(*error);
        setStatus(text);
        append(u"Agent"_s, text);
        m_contents = QJsonArray();
    }
    m_work.reset();
    setApproval(std::nullopt);
    m_driver->disconnect(AgentError::cancelled());
    m_observations.clear();
    m_stepStarted.reset();
    Q_EMIT changed();
    Q_EMIT presentationChanged();
}

QCoro::Task<std::optional<AgentError>> AgentSession::steps(QUuid token, GeminiAgentClient client, QString prompt,
                                                           CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    const QString path = m_driverPath;
    if (const std::optional<AgentError> failed = co_await m_driver->connect(path, cancel))
        co_return failed;
    if (!alive || !isCurrent(token, cancel))
        co_return cancelled();

    const QJsonObject probe{{u"prompt"_s, false}};
    const CuaMCPClient::Result permissions = co_await m_driver->call(u"check_permissions"_s, probe, cancel);
    if (!alive)
        co_return cancelled();
    if (!permissions)
        co_return permissions.error();
    if (const std::optional<AgentError> missing = requirePermissions(*permissions))
        co_return missing;

    // Holds the tools that are both announced by the driver and allowed by the policy. execute()
    // looks names up in this list, so another name is refused even if the driver has it.
    QList<AgentTool> offered;
    for (const AgentTool &tool : m_driver->tools())
        if (AgentActionPolicy::allowed().contains(tool.name))
            offered.append(tool);

    // One round sends the conversation, appends the reply, runs its calls in order and appends
    // their results as the next user turn. The loop ends with an error or with a reply that holds
    // no call.
    for (;;) {
        if (const std::optional<AgentError> stop = co_await waitUntilRunnable(token, cancel))
            co_return stop;
        setStatus(u"Thinking…"_s);
        // Trimmed before the size is measured, so older screenshots do not use up the 24 MiB limit
        // of maxConversationBytes.
        m_contents = trimImages(std::move(m_contents));
        const std::optional<QByteArray> encoded = Json::compactText(m_contents);
        if (!encoded)
            co_return AgentError::other(u"The conversation holds a number JSON cannot write."_s);
        if (encoded->size() >= maxConversationBytes)
            co_return AgentError::failure(u"This conversation is full. Start a new task to continue."_s);

        const QJsonArray contents = m_contents;
        const GeminiAgentClient::Result reply = co_await client.generate(contents, offered, systemInstruction(),
                                                                         false, cancel);
        if (!alive || !isCurrent(token, cancel))
            co_return cancelled();
        if (!reply)
            co_return reply.error();

        // Every call is parsed before the first one runs, so a reply whose second call is
        // malformed ends the task without carrying out the first.
        QList<AgentCall> calls;
        for (const QJsonValue &item : GeminiContent::read(*reply).parts.valueOr({})) {
            const GeminiContent::Part part = GeminiContent::Part::read(item);
            if (!Json::hasValue(part.functionCall))
                continue;
            Expected<AgentCall, AgentFailure> call = AgentCall::fromFunctionCall(part.functionCall);
            if (!call)
                co_return AgentError::failure(call.error());
            calls.append(*call);
        }

        m_contents.append(*reply);
        const QString text = GeminiAgentClient::visibleText(*reply);
        if (!text.isEmpty())
            append(u"Agent"_s, text);
        if (calls.isEmpty()) {
            if (text.isEmpty())
                co_return AgentError::failure(u"The model returned no action or result."_s);
            setState(AgentRunState::completed);
            setStatus(u"Task finished"_s);
            co_return std::nullopt;
        }

        QJsonArray answers;
        for (const AgentCall &call : calls) {
            if (const std::optional<AgentError> stop = co_await waitUntilRunnable(token, cancel))
                co_return stop;
            // A refused call comes back as a value that the model can read and react to. An error
            // ends the task, and the remaining calls of the reply are then not run.
            const Result result = co_await execute(call, offered, client, token, prompt, cancel);
            if (!alive || !isCurrent(token, cancel))
                co_return cancelled();
            if (!result)
                co_return result.error();
            for (const QJsonValue part : GeminiAgentClient::toolParts(call, *result))
                answers.append(part);
            // Refused calls count too. After the 50th, the next waitUntilRunnable() pauses, so
            // call 51 needs continueRun().
            ++m_actions;
        }
        m_contents.append(QJsonObject{{u"role"_s, u"user"_s}, {u"parts"_s, answers}});
    }
}

// The gate before each model request and each call, passed twice more within act(). It charges the
// working time, applies the limits, then holds the task while the composer, an approval or a
// continuation is open.
QCoro::Task<std::optional<AgentError>> AgentSession::waitUntilRunnable(QUuid token, CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    if (m_stepStarted) {
        // Charges the time since the gate was last passed. The clock restarts only on leaving, so
        // passing at 10 s and returning at 14.5 s adds 4.5 s, while a minute held in the loop
        // below adds nothing.
        m_activeSeconds += std::chrono::duration<double>(m_clock.now() - *m_stepStarted).count();
        m_stepStarted.reset();
    }
    if (m_actions >= maxActions || m_activeSeconds >= maxActiveSeconds) {
        // Hiding the composer alone does not release this pause; the flag stays until
        // continueRun() or a stop clears it.
        setNeedsContinuation(true);
        setState(AgentRunState::paused);
        setStatus(u"Task limit reached"_s);
        setComposerVisible(true);
        Q_EMIT opened();
    }
    // Any change of the session wakes this wait, so all conditions are tested again each time. A
    // stop can clear the last of them, which is why isCurrent() is tested once more after the
    // loop.
    while (m_composerVisible || m_approval || m_needsContinuation) {
        if (!isCurrent(token, cancel))
            co_return cancelled();
        co_await m_changes.next(cancel);
        if (!alive)
            co_return cancelled();
    }
    if (!isCurrent(token, cancel))
        co_return cancelled();
    setState(AgentRunState::running);
    m_stepStarted = m_clock.now();
    co_return std::nullopt;
}

QCoro::Task<AgentSession::Result> AgentSession::execute(AgentCall call, QList<AgentTool> tools,
                                                        GeminiAgentClient client, QUuid token, QString prompt,
                                                        CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    const auto found = std::find_if(tools.cbegin(), tools.cend(), [&](const AgentTool &tool) { return tool.name == call.name; });
    if (found == tools.cend())
        co_return toolError(u"Unknown or disallowed tool."_s);
    if (const std::optional<AgentError> refused = AgentActionPolicy::validate(call, *found, QCoreApplication::applicationPid()))
        co_return toolError(safeError(*refused));

    if (AgentActionPolicy::mutations().contains(call.name))
        co_return co_await act(std::move(call), *found, std::move(client), token, std::move(prompt), cancel);

    if (!isCurrent(token, cancel))
        co_return cancelled();
    setStatus(displayName(call.name));
    const CuaMCPClient::Result result = co_await m_driver->call(call.name, call.arguments, cancel);
    if (!alive || !isCurrent(token, cancel))
        co_return cancelled();
    if (!result)
        co_return result.error();
    // The driver's own failure goes to the model, but is not stored as an observation that act()
    // could rely on.
    if (CuaToolResult::read(*result).failed())
        co_return *result;
    if (call.name == u"get_window_state"_s)
        m_observations.insert(targetKey(call.arguments), *result);
    co_return *result;
}

// Carries out one changing call in a fixed order: require an earlier reading of the window,
// classify the risk, ask the user if the policy says so, test the permissions, read the window
// again, renew the call against that reading, act, and read the outcome. A launch may go without
// the earlier reading and the renewal. A value holding a tool error lets the model try again; an
// error ends the task.
QCoro::Task<AgentSession::Result> AgentSession::act(AgentCall call, AgentTool tool, GeminiAgentClient client,
                                                    QUuid token, QString prompt, CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    const QString key = targetKey(call.arguments);
    const bool isLaunch = call.name == u"launch_app"_s;
    // Copied because the entry is replaced below, and refreshed() needs the state the model saw
    // beside the current one.
    const std::optional<QJsonValue> earlier = m_observations.contains(key) ? std::optional(m_observations.value(key))
                                                                          : std::nullopt;
    if (!earlier && !isLaunch)
        co_return toolError(u"Call get_window_state for this exact window before acting."_s);

    const std::optional<QJsonObject> earlierContent
        = earlier ? CuaToolResult::read(*earlier).structuredContent.value : std::nullopt;
    const QJsonValue observed = earlierContent ? QJsonValue(*earlierContent) : QJsonValue();
    const QJsonObject request{{u"request"_s, prompt},
                              {u"tool"_s, call.name},
                              {u"arguments"_s, Json::orNull(call.arguments)},
                              {u"observedState"_s, observed}};
    // The name observed by the driver wins over the identifier the model passed; a launch without
    // a reading falls back to its bundle_id.
    QString target = u"Unknown target"_s;
    if (const std::optional<QString> app = Json::string(observed[u"app_name"_s]))
        target = *app;
    else if (const std::optional<QString> bundle = Json::string(call.arguments[u"bundle_id"_s]))
        target = *bundle;

    // What a launch would start, found where the desktop driver finds it, for the rule on
    // programs that give a command line and for the user to see before allowing it.
    std::optional<DesktopEntry> program;
    if (isLaunch) {
        // The search reads the disk, so it leaves the GUI thread. A bundle_id that is not text
        // becomes an empty id, which yields no program.
        program = co_await QtConcurrent::run(ApplicationPool::current(), &launchedProgram,
                                             call.arguments[u"bundle_id"_s].toString());
        if (!alive || !isCurrent(token, cancel))
            co_return cancelled();
    }

    setStatus(u"Checking action…"_s);
    const Result classification = co_await classify(request, client, cancel);
    if (!alive || !isCurrent(token, cancel))
        co_return cancelled();
    if (!classification)
        co_return classification.error();

    if (AgentActionPolicy::needsApproval(*classification, call, target, observed, program)) {
        const std::optional<QString> summary = Json::string((*classification)[u"summary"_s]);
        AgentApproval approval{QUuid::createUuid(), call, summary.value_or(u"Review this action before it runs."_s), target,
                               program ? program->exec : QString()};
        if (const std::optional<AgentError> stop = co_await awaitApproval(std::move(approval), token, cancel))
            co_return *stop;
    }
    // Also needed after an approval: the user may have opened the composer again, and the state is
    // still awaitingApproval until this gate sets it to running.
    if (const std::optional<AgentError> stop = co_await waitUntilRunnable(token, cancel))
        co_return *stop;

    const QJsonObject probe{{u"prompt"_s, false}};
    const CuaMCPClient::Result permissions = co_await m_driver->call(u"check_permissions"_s, probe, cancel);
    if (!alive)
        co_return cancelled();
    if (!permissions)
        co_return permissions.error();
    if (const std::optional<AgentError> missing = requirePermissions(*permissions))
        co_return *missing;

    AgentCall toRun = call;
    // Time has passed since the model saw the window, perhaps a long wait for approval.
    // refreshed() fits the call to the new reading; where it cannot, the model gets the reason and
    // the action is not sent.
    if (earlier) {
        const Result current = co_await observe(call.arguments, cancel);
        if (!alive)
            co_return cancelled();
        if (!current)
            co_return current.error();
        m_observations.insert(key, *current);
        Expected<AgentCall, AgentFailure> renewed = AgentActionPolicy::refreshed(call, *earlier, *current);
        if (!renewed)
            co_return toolError(renewed.error().message);
        toRun = *renewed;
    }
    if (const std::optional<AgentError> stop = co_await waitUntilRunnable(token, cancel))
        co_return *stop;
    if (!isCurrent(token, cancel))
        co_return cancelled();
    setStatus(displayName(tool.name));

    const CuaMCPClient::Result action = co_await m_driver->call(toRun.name, toRun.arguments, cancel);
    if (!alive || !isCurrent(token, cancel))
        co_return cancelled();
    if (!action)
        co_return action.error();
    // An action that may or may not have taken effect ends the task, unlike a failed read, so the
    // model cannot repeat it blindly.
    if (CuaToolResult::read(*action).failed())
        co_return AgentError::failure(u"Cua could not confirm the action. Inspect the target app before starting another task."_s);
    append(u"Action"_s, m_status);

    Result reading = AgentError::cancelled();
    // The call names no window of the started program, so the list of windows serves as its
    // outcome.
    if (isLaunch) {
        const QJsonObject noArguments;
        reading = co_await m_driver->call(u"list_windows"_s, noArguments, cancel);
    } else {
        reading = co_await observe(toRun.arguments, cancel);
    }
    if (!alive || !isCurrent(token, cancel))
        co_return cancelled();
    if (!reading)
        co_return reading.error();
    if (CuaToolResult::read(*reading).failed())
        co_return AgentError::failure(u"The action ran, but its result could not be observed. Inspect the target app."_s);
    // An action can change windows other than its own, so every reading is dropped. After acting
    // on "412:7", a call on "412:9" is refused until the model reads that window again; "412:7"
    // has its new reading.
    m_observations.clear();
    if (!isLaunch)
        m_observations.insert(key, *reading);

    // The new reading forms the answer's body and the driver's reply joins it as a member, so the
    // model sees the action's result and the state after it together.
    QJsonObject answer = ReplyJson::decode<QJsonObject>(*reading).valueOr({});
    answer.insert(u"actionResult"_s, Json::orNull(*action));
    co_return QJsonValue(answer);
}

QCoro::Task<AgentSession::Result> AgentSession::classify(QJsonObject request, GeminiAgentClient client,
                                                         CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> jevToken = co_await SecretSlots::agentRiskToken.read(m_backend, m_cache);
    if (!alive)
        co_return cancelled();
    const QString state = QString::fromUtf8(Json::compactText(request).value_or(QByteArrayLiteral("null")));
    if (jevToken && !jevToken->isEmpty()) {
        const JevClient jev{*jevToken, m_endpoints.classifier};
        const JevClient::Result answer = co_await jev.classifyRisk(state, cancel);
        if (!answer && answer.error().isCancelled())
            co_return answer.error();
        // A classifier that fails asks the user instead.
        co_return answer ? QJsonValue(*answer) : QJsonValue();
    }
    // A conversation of its own, so the question and its answer never enter m_contents. No tools
    // are offered.
    const QJsonArray question{GeminiAgentClient::message(u"user"_s, state)};
    const GeminiAgentClient::Result answer = co_await client.generate(question, {}, classifierInstruction(), true, cancel);
    // Unlike the separate classifier, a failing model ends the task here. No member is read after
    // this wait, so the liveness token is not tested.
    if (!answer)
        co_return answer.error();
    co_return Json::parseValue(GeminiAgentClient::visibleText(*answer).toUtf8()).value_or(QJsonValue());
}

QCoro::Task<std::optional<AgentError>> AgentSession::awaitApproval(AgentApproval approval, QUuid token,
                                                                   CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    const QUuid id = approval.id;
    setApproval(std::move(approval));
    m_approvalAnswer.reset();
    setState(AgentRunState::awaitingApproval);
    setStatus(u"Needs your approval"_s);
    setComposerVisible(true);
    Q_EMIT opened();
    for (;;) {
        // Only an allowance arrives here; a refusal goes through cancel() and fails the
        // isCurrent() test below. The approval is cleared before returning because
        // waitUntilRunnable() waits as long as one is set.
        if (m_approvalAnswer && m_approvalAnswer->first == id) {
            setApproval(std::nullopt);
            m_approvalAnswer.reset();
            co_return std::nullopt;
        }
        if (!isCurrent(token, cancel))
            co_return cancelled();
        co_await m_changes.next(cancel);
        if (!alive)
            co_return cancelled();
    }
}

QCoro::Task<AgentSession::Result> AgentSession::observe(QJsonValue arguments, CancellationToken cancel)
{
    // Takes just the window's identity from the call, so an action's other arguments do not reach
    // the reading. The bounds are those systemInstruction() gives the model.
    const QJsonObject reading{{u"pid"_s, Json::orNull(arguments[u"pid"_s])},
                              {u"window_id"_s, Json::orNull(arguments[u"window_id"_s])},
                              {u"max_dimension"_s, 1280},
                              {u"max_elements"_s, 300}};
    co_return co_await m_driver->call(u"get_window_state"_s, reading, cancel);
}
