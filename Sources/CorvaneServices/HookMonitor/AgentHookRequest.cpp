#include "AgentHookRequest.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

QStringView trimmedOfSpacesAndTabs(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

} // namespace

Expected<AgentHookRequest, AgentHookRequest::Failure> AgentHookRequest::read(QByteArrayView buffer)
{
    const qsizetype headEnd = buffer.indexOf(QByteArrayView("\r\n\r\n"));
    if (headEnd < 0)
        return Failure::incomplete;

    const QString head = QString::fromUtf8(buffer.first(headEnd));
    const QStringList lines = head.split(u"\r\n"_s);
    const QStringList words = lines.front().split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return Failure::incomplete;

    AgentHookRequest request;
    request.method = words[0];
    request.path = words[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        request.headers.insert(line.first(colon).toLower(),
                               trimmedOfSpacesAndTabs(QStringView(line).sliced(colon + 1)).toString());
    }

    bool isNumber = false;
    const qint64 announced = request.headers.value(u"content-length"_s).toLongLong(&isNumber, 10);
    const qint64 length = isNumber ? announced : 0;
    if (length < 0)
        return Failure::malformed;
    const QByteArrayView rest = buffer.sliced(headEnd + 4);
    if (rest.size() < length)
        return Failure::incomplete;
    request.body = rest.first(length).toByteArray();
    return request;
}
