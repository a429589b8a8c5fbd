/*
 * Reads the cloud's reply envelope for three questions: the payload of a success, whether the call
 * succeeded, and the message of a failure. Each function decodes the bytes afresh, so they can be
 * called in any order. Bytes that do not decode give none or false.
 */
#include "TuyaEnvelope.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"
#include "CorvaneServices/Networking/ReplyJson.h"

using namespace Qt::StringLiterals;

namespace {

// Kept apart from the payload's shape so that a failure reply without "result" can still be read
// for its message.
struct TuyaEnvelopeShape {
    Json::Lenient<bool> success;
    Json::Lenient<QString> msg;
    Json::Lenient<qint64> code;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("success", &TuyaEnvelopeShape::success),
                          Json::fieldOr("msg", &TuyaEnvelopeShape::msg), Json::fieldOr("code", &TuyaEnvelopeShape::code)};
    }
};

/// A success's payload; required, so an envelope without "result" does not read, while a null
/// one does.
struct TuyaEnvelopeResult {
    QJsonValue result;

    static constexpr auto jsonFields() { return std::tuple{Json::field("result", &TuyaEnvelopeResult::result)}; }
};

std::optional<TuyaEnvelopeShape> envelope(QByteArrayView bytes)
{
    const Json::Result<TuyaEnvelopeShape> read = ReplyJson::decodeBytes<TuyaEnvelopeShape>(bytes);
    if (!read)
        return std::nullopt;
    return *read;
}

} // namespace

std::optional<QJsonValue> TuyaEnvelope::successResult(QByteArrayView bytes)
{
    const Json::Result<QJsonValue> json = ReplyJson::decodeBytes<QJsonValue>(bytes);
    if (!json)
        return std::nullopt;
    const Json::Result<TuyaEnvelopeShape> shape = ReplyJson::decode<TuyaEnvelopeShape>(*json);
    const Json::Result<TuyaEnvelopeResult> read = ReplyJson::decode<TuyaEnvelopeResult>(*json);
    // Compared with true, so an envelope that lacks "success" is turned away as well.
    if (!shape || shape->success.value != true || !read)
        return std::nullopt;
    return read->result;
}

bool TuyaEnvelope::succeeded(QByteArrayView bytes)
{
    const std::optional<TuyaEnvelopeShape> shape = envelope(bytes);
    // A missing "success" counts as failure here, though errorMessage() then has no message to
    // give.
    return shape && shape->success.valueOr(false);
}

std::optional<QString> TuyaEnvelope::errorMessage(QByteArrayView bytes)
{
    const std::optional<TuyaEnvelopeShape> shape = envelope(bytes);
    // Only an explicit false is reported as an error; a missing flag gives none.
    if (!shape || shape->success.value != false)
        return std::nullopt;
    if (shape->msg.value)
        return *shape->msg.value;
    // Without a message the code stands in: 42 gives "Error 42", and no code gives "Error 0".
    return u"Error "_s + QString::number(shape->code.valueOr(0));
}
