// JSON from outside (the model, the risk classifier, the desktop driver) read as a loose value:
// any bytes give one document or none, the readings agree with one another, and a document
// written as compact text reads back as itself.

#include "CorvanePlatform/Json/JsonValue.h"
#include "FuzzTarget.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace {

/// Members reached through the readings the agent uses.
void visit(const QJsonValue &value, int depth)
{
    if (depth > 64)
        return;
    Q_UNUSED(Json::string(value));
    Q_UNUSED(Json::boolean(value));
    if (const std::optional<qint64> whole = Json::wholeNumber(value))
        FuzzTarget::check(*whole >= 0 && Json::number(value) && double(*whole) == *Json::number(value),
                          "a whole number not its number");
    if (value.isObject()) {
        const QJsonObject members = value.toObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            FuzzTarget::check(value[it.key()] == it.value(),
                              "a member not found by its key");
            visit(it.value(), depth + 1);
        }
    }
    for (const QJsonValue element : value.toArray())
        visit(element, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<QJsonValue> parsed = Json::parseValue(FuzzTarget::bytes(data, size));
    if (!parsed)
        return 0;
    visit(*parsed, 0);

    const std::optional<QByteArray> encoded = Json::compactText(*parsed);
    if (!encoded)
        return 0;
    const std::optional<QJsonValue> again = Json::parseValue(*encoded);
    FuzzTarget::check(bool(again), "an encoded document does not read");
    FuzzTarget::check(Json::compactText(*again) == encoded, "an encoded document does not read back as itself");
    return 0;
}
