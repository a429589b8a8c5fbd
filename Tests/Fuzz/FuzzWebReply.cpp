// HTTP bodies of the web clients: any bytes decode to a whole reply or to nothing.

#include "CorvaneServices/Location/WebReverseGeocoder.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "FuzzTarget.h"

namespace {

/// A reply with every kind of member the clients declare.
struct Reply {
    struct Part {
        QString name;
        std::optional<double> weight;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::field("name", &Part::name), Json::field("weight", &Part::weight)};
        }
    };

    QString id;
    std::optional<qint64> count;
    bool ready = false;
    QList<Part> parts;
    std::optional<QMap<QString, QString>> entries;
    std::optional<QUrl> link;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &Reply::id), Json::field("count", &Reply::count),
                          Json::fieldOr("ready", &Reply::ready, false), Json::field("parts", &Reply::parts),
                          Json::field("entries", &Reply::entries), Json::field("link", &Reply::link)};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    const NetResult<Reply> reply = WebClient::decodeBody<Reply>(bytes);
    if (!reply)
        FuzzTarget::check(reply.error().kind == NetError::Kind::undecodable, "a body failed other than as undecodable");
    const std::optional<Placemark> placemark = WebReverseGeocoder::parseReply(bytes.toByteArray());
    if (placemark)
        FuzzTarget::check(!(*placemark == Placemark{}), "an empty placemark was given");
    return 0;
}
