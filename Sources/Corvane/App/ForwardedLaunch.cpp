#include "ForwardedLaunch.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

/// The message as sent, {"urls": [...], "startupId": …}: links that are not text are passed
/// over, a startup id that is not text counts as none, links that are no list refuse the whole.
struct LaunchMessage {
    std::optional<QList<Json::Lenient<QString>>> urls;
    Json::Lenient<QString> startupId;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("urls", &LaunchMessage::urls),
                          Json::fieldOr("startupId", &LaunchMessage::startupId)};
    }
};

/// `text` read as a link in the form it travels in: a link that QUrl accepts with characters
/// it only escapes on the way out (a second '#' in the fragment) would otherwise read back as
/// another link than the one sent.
QUrl linkFrom(const QString &text)
{
    const QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid())
        return parsed;
    return QUrl(parsed.toString(QUrl::FullyEncoded), QUrl::StrictMode);
}

} // namespace

bool ForwardedLaunch::isCorvaneLink(const QUrl &url)
{
    return url.isValid() && url.scheme() == "corvane"_L1;
}

QList<QUrl> ForwardedLaunch::linksFromArguments(const QStringList &arguments)
{
    QList<QUrl> links;
    for (const QString &argument : arguments) {
        const QUrl url = linkFrom(argument);
        if (isCorvaneLink(url))
            links.append(url);
    }
    return links;
}

QByteArray ForwardedLaunch::encode() const
{
    LaunchMessage message{QList<Json::Lenient<QString>>(), {QString::fromUtf8(startupId)}};
    for (const QUrl &url : urls)
        message.urls->append({url.toString(QUrl::FullyEncoded)});
    return Json::encodeBytes(message);
}

std::optional<ForwardedLaunch> ForwardedLaunch::decode(const QByteArray &message)
{
    if (message.size() > maxBytes)
        return std::nullopt;
    const Json::Result<LaunchMessage> read = Json::decodeBytes<LaunchMessage>(message);
    if (!read)
        return std::nullopt;

    ForwardedLaunch launch;
    for (const Json::Lenient<QString> &link : read->urls.value_or(QList<Json::Lenient<QString>>())) {
        if (launch.urls.size() == maxLinks)
            break;
        const QUrl url = linkFrom(link.valueOr({}));
        if (isCorvaneLink(url))
            launch.urls.append(url);
    }
    // The id goes back to the display server only; control characters have no place in it.
    const QByteArray id = read->startupId.valueOr({}).toUtf8();
    if (std::all_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; }))
        launch.startupId = id;
    return launch;
}
