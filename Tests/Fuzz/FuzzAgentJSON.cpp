// The agent reads JSON from the model, the risk classifier and the desktop driver: any bytes
// give one document or none, and a document it encodes reads back as itself.

#include "CorvaneServices/Agent/AgentJSON.h"
#include "FuzzTarget.h"

#include <QtCore/QJsonValue>

namespace {

/// Members reached through the accessors the agent uses.
void visit(const AgentJSON &value, int depth)
{
    if (depth > 64)
        return;
    Q_UNUSED(value.string());
    Q_UNUSED(value.boolean());
    if (const std::optional<qint64> whole = value.integer())
        FuzzTarget::check(*whole >= 0 && value.number() && double(*whole) == *value.number(), "an integer not its number");
    if (const AgentJSON::Object *members = value.object()) {
        for (auto it = members->constBegin(); it != members->constEnd(); ++it) {
            FuzzTarget::check(value.contains(it.key()) && value[it.key()] == it.value(), "a member not found by its key");
            visit(it.value(), depth + 1);
        }
    }
    for (const AgentJSON &element : value.array())
        visit(element, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<AgentJSON> parsed = AgentJSON::parse(FuzzTarget::bytes(data, size));
    if (!parsed)
        return 0;
    visit(*parsed, 0);
    FuzzTarget::check(AgentJSON::fromJsonValue(parsed->toJsonValue()) == *parsed, "a document changed through Qt's JSON");

    const std::optional<QByteArray> encoded = parsed->data();
    if (!encoded)
        return 0;
    const std::optional<AgentJSON> again = AgentJSON::parse(*encoded);
    FuzzTarget::check(bool(again), "an encoded document does not read");
    FuzzTarget::check(again->data() == encoded, "an encoded document does not read back as itself");
    return 0;
}
