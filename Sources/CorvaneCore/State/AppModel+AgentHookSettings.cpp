#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

/// A test waits this long for the server's answer.
constexpr std::chrono::milliseconds testEventTimeout = 60s;

/// The status line of a test's outcome: 204 is the server's acceptance, any other answer and
/// no answer at all are failures.
QString testOutcome(const NetResult<NetResponse> &answer)
{
    if (!answer)
        return u"Failed (no response)"_s;
    if (answer->statusCode == 204)
        return u"Sent — check the notch"_s;
    return u"Failed ("_s + QString::number(answer->statusCode) + u')';
}

} // namespace

void AppModel::followAgentHooks()
{
    AgentHookCenter &hooks = agentHooks();
    const auto copyToken = [this, &hooks] {
        setAgentHookToken(hooks.token());
        setAgentHookClaudeSnippet(hooks.claudeHooksJSON());
        setAgentHookCodexSnippet(hooks.codexNotifyTOML());
    };
    const auto copyError = [this, &hooks] { setAgentHookServerError(hooks.serverError()); };
    const auto copyFileError = [this, &hooks] { setAgentHookHeaderFileError(hooks.headerFileError()); };
    // The model owns the centre, so no connection outlives either of them.
    connect(&hooks, &AgentHookCenter::tokenChanged, this, copyToken);
    connect(&hooks, &AgentHookCenter::serverErrorChanged, this, copyError);
    connect(&hooks, &AgentHookCenter::headerFileErrorChanged, this, copyFileError);
    setAgentHookEndpoint(AgentHookCenter::endpoint());
    copyToken();
    copyError();
    copyFileError();
}

void AppModel::regenerateAgentHookToken()
{
    trace("regenerateAgentHookToken"_L1);
    agentHooks().regenerateToken();
}

void AppModel::sendAgentHookTestEvent()
{
    trace("sendAgentHookTestEvent"_L1);
    WebRequest request;
    request.url = WebClient::endpoint(QUrl(agentHookEndpoint()), u"test");
    if (!request.url.isValid())
        return;
    // The token goes as a credential, so no redirect carries it off this host.
    request.credentials.append({QByteArrayLiteral("Authorization"), "Bearer " + agentHookToken().toUtf8()});
    // Qt's network access names a form body on any POST without a type; this one is JSON.
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    request.limits.request = testEventTimeout;
    request.limits.resource = testEventTimeout;
    setAgentHookTestStatus(u"Sending…"_s);
    Async::detach([](AppModel *model, WebRequest request, quint64 generation) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        QByteArray verb("POST");
        QByteArray body(R"({"session":"settings","state":"done","detail":"Test from Settings"})");
        const NetResult<NetResponse> answer = co_await WebClient::send(std::move(request), std::move(verb),
                                                                       std::move(body));
        // Answers land in the order they come; one for a page shown before the last forget is dropped.
        if (!alive || generation != model->m_agentHookTestGeneration)
            co_return;
        model->setAgentHookTestStatus(testOutcome(answer));
    }(this, std::move(request), m_agentHookTestGeneration));
}

void AppModel::forgetAgentHookTestStatus()
{
    ++m_agentHookTestGeneration;
    setAgentHookTestStatus(std::nullopt);
}

void AppModel::followAgentHookPill()
{
    // The hook centre's pill shows its current session, and only while the centre has a pill.
    AgentHookCenter &hooks = agentHooks();
    const auto mirrorHooks = [this, &hooks] {
        setAgentHookCurrent(hooks.hasCompactStatus() ? hooks.current() : std::nullopt);
    };
    connect(&hooks, &AgentHookCenter::sessionsChanged, this, mirrorHooks);
    connect(&hooks, &AgentHookCenter::hasCompactStatusChanged, this, mirrorHooks);
    mirrorHooks();
}
