#include "ForwardedLaunch.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QString urlsKey = u"urls"_s;
const QString startupKey = u"startupId"_s;

} // namespace

bool ForwardedLaunch::isCorvaneLink(const QUrl &url)
{
    return url.isValid() && url.scheme() == "corvane"_L1;
}

QList<QUrl> ForwardedLaunch::linksFromArguments(const QStringList &arguments)
{
    QList<QUrl> links;
    for (const QString &argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        if (isCorvaneLink(url))
            links.append(url);
    }
    return links;
}

QByteArray ForwardedLaunch::encode() const
{
    QJsonArray links;
    for (const QUrl &url : urls)
        links.append(url.toString(QUrl::FullyEncoded));
    return QJsonDocument(QJsonObject{{urlsKey, links}, {startupKey, QString::fromUtf8(startupId)}})
        .toJson(QJsonDocument::Compact);
}

std::optional<ForwardedLaunch> ForwardedLaunch::decode(const QByteArray &message)
{
    if (message.size() > maxBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue links = object.value(urlsKey);
    if (!links.isArray() && !links.isUndefined())
        return std::nullopt;

    ForwardedLaunch launch;
    for (const QJsonValue &link : links.toArray()) {
        if (launch.urls.size() == maxLinks)
            break;
        const QUrl url(link.toString(), QUrl::StrictMode);
        if (isCorvaneLink(url))
            launch.urls.append(url);
    }
    // The id goes back to the display server only; control characters have no place in it.
    const QByteArray id = object.value(startupKey).toString().toUtf8();
    if (std::all_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; }))
        launch.startupId = id;
    return launch;
}
