#include "FirebaseOptions.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QStandardPaths>
#include <QtCore/QXmlStreamReader>
#include <QtNetwork/QHostAddress>

using namespace Qt::StringLiterals;

namespace {

/// A configuration file is a few hundred bytes; anything far larger is not one.
constexpr qint64 maxFileBytes = 1024 * 1024;

/// The text values of the top-level dictionary; none when the text is not such a property list.
std::optional<QHash<QString, QString>> topLevelTexts(QByteArrayView xml)
{
    QXmlStreamReader reader(xml.toByteArray());
    if (!reader.readNextStartElement() || reader.name() != u"plist" || !reader.readNextStartElement()
        || reader.name() != u"dict")
        return std::nullopt;

    QHash<QString, QString> texts;
    while (reader.readNextStartElement()) {
        if (reader.name() != u"key")
            return std::nullopt;
        const QString key = reader.readElementText();
        if (!reader.readNextStartElement())
            return std::nullopt;
        if (reader.name() == u"string")
            texts.insert(key, reader.readElementText());
        else {
            texts.remove(key); // a later value of another kind replaces an earlier text
            reader.skipCurrentElement();
        }
    }
    // The rest of the document must still be well-formed.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return std::nullopt;
    return texts;
}

std::optional<QString> text(const QHash<QString, QString> &texts, const QString &key)
{
    const auto found = texts.constFind(key);
    if (found == texts.cend())
        return std::nullopt;
    return *found;
}

std::optional<QUrl> endpoint(const QHash<QString, QString> &texts, const QString &key)
{
    const std::optional<QString> value = text(texts, key);
    if (!value)
        return std::nullopt;
    const QUrl url(value->trimmed(), QUrl::StrictMode);
    if (!FirebaseOptions::isAcceptableEndpoint(url))
        return std::nullopt;
    return url;
}

} // namespace

QString FirebaseOptions::defaultFilePath()
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  u"com.corvane.native/GoogleService-Info.plist"_s);
}

FirebaseOptions FirebaseOptions::load(const QString &filePath)
{
    if (filePath.isEmpty())
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return {};
    return fromPropertyList(file.read(maxFileBytes + 1));
}

FirebaseOptions FirebaseOptions::fromPropertyList(QByteArrayView xml)
{
    if (xml.size() > maxFileBytes)
        return {};
    const std::optional<QHash<QString, QString>> texts = topLevelTexts(xml);
    if (!texts)
        return {};
    FirebaseOptions options;
    options.apiKey = text(*texts, u"API_KEY"_s);
    options.appID = text(*texts, u"GOOGLE_APP_ID"_s);
    options.projectID = text(*texts, u"PROJECT_ID"_s);
    options.firebaseProjectID = text(*texts, u"FirebaseProjectID"_s);
    options.installationsEndpoint = endpoint(*texts, u"FirebaseInstallationsEndpoint"_s);
    options.remoteConfigEndpoint = endpoint(*texts, u"FirebaseRemoteConfigEndpoint"_s);
    return options;
}

bool FirebaseOptions::isAcceptableEndpoint(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QString host = url.host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}
