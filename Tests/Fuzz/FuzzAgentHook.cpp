// Hook posts of coding assistants: any bytes read as an HTTP request give a request within the
// buffer or a failure, and any body gives an update that keeps its promises, or none.

#include "CorvaneServices/HookMonitor/AgentHookEvent.h"
#include "CorvaneServices/HookMonitor/AgentHookRequest.h"
#include "CorvaneServices/HookMonitor/AgentHookServer.h"
#include "CorvaneServices/HookMonitor/HookText.h"
#include "FuzzTarget.h"

using namespace Qt::StringLiterals;

namespace {

// Checks one hook body read for the given source. No update is an accepted answer, so the checks
// bind only what the parser does return. The same fixed time goes into the parser and into the
// comparison below, so the date can be checked for exact equality.
void checkUpdate(const QString &source, QByteArrayView body)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const std::optional<AgentHookEvent::Update> update = AgentHookEvent::parse(source, body, now);
    if (!update)
        return;
    if (const auto *end = std::get_if<AgentHookEvent::End>(&*update)) {
        FuzzTarget::check(end->id.startsWith(source + u'-'), "an end names another source's session");
        return;
    }
    // An End has returned above, so an Upsert is expected here; std::get throws on any other
    // alternative, which would end the run.
    const AgentHookSession &session = std::get<AgentHookEvent::Upsert>(*update).session;
    FuzzTarget::check(session.id.startsWith(source + u'-'), "a session id does not start with its source");
    FuzzTarget::check(session.source == source, "a session names another source");
    FuzzTarget::check(session.updatedAt == now, "a session is not dated when it was read");
    // A claude detail may exceed the limit without failing, so the cut is checked for the other
    // sources only.
    if (source != "claude"_L1 && session.detail)
        FuzzTarget::check(HookText::length(*session.detail) <= AgentHookEvent::detailLimit, "a detail was not cut");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);

    const Expected<AgentHookRequest, AgentHookRequest::Failure> request = AgentHookRequest::read(bytes);
    if (request) {
        FuzzTarget::check(request->body.size() <= bytes.size(), "a body longer than the buffer");
        if (const std::optional<QString> source = AgentHookServer::sourceOf(request->path)) {
            FuzzTarget::check(*source == source->toLower(), "a source was not lowercased");
            FuzzTarget::check(HookText::length(*source) <= 32, "a source longer than 32 characters");
            checkUpdate(*source, request->body);
        }
    }

    // The raw input is also read as a body for fixed sources, so the parser is reached even when
    // the bytes form no HTTP request.
    for (const QString &source : {u"claude"_s, u"codex"_s, u"test"_s})
        checkUpdate(source, bytes);
    return 0;
}
