#include "StorePath.h"

#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QUrl>

using namespace Qt::StringLiterals;

std::optional<QString> StorePath::segment(const QString &text)
{
    if (text.isEmpty() || text == "."_L1 || text == ".."_L1)
        return std::nullopt;
    return WebClient::pathSegment(text);
}

QString StorePath::queryValue(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
