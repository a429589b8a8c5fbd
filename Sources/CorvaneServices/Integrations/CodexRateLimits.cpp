/*
 * Holds what is specific to asking Codex for its rate limits: finding the tool, the arguments and
 * request lines to give it, and reading its reply. The reply is matched to the request by its id,
 * and its used percentages are turned into remaining ones.
 */
#include "CodexRateLimits.h"

#include "LogFields.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace CodexRateLimits {

namespace {

/// Reset times further from 1970 than this (about ten thousand years) are not dates.
constexpr double maxEpochSeconds = 3.0e11;

// A used value of 37.5 gives 62.5, and one of 120 gives 0 rather than a negative rest.
std::optional<double> remainingOf(const QJsonValue &usedPercent)
{
    if (!usedPercent.isDouble())
        return std::nullopt;
    return std::clamp(100.0 - usedPercent.toDouble(), 0.0, 100.0);
}

std::optional<QDateTime> dateOf(const QJsonValue &secondsSince1970)
{
    if (!secondsSince1970.isDouble())
        return std::nullopt;
    const double seconds = secondsSince1970.toDouble();
    // Written as a negation so that NaN is refused too. The limit also keeps the value in
    // milliseconds, at most 3.0e14, well inside a 64-bit integer.
    if (!(std::abs(seconds) <= maxEpochSeconds))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}

} // namespace

QStringList arguments()
{
    return {u"app-server"_s, u"--listen"_s, u"stdio://"_s};
}

// One JSON message per line, each ended by a line feed. The id 2 of the last message is the one
// parseAnswer looks for, so the two must change together.
QByteArray request()
{
    return QByteArrayLiteral(
        R"({"method":"initialize","id":1,"params":{"clientInfo":{"name":"corvane","title":"Corvane","version":"0.2.0"}}})"
        "\n"
        R"({"method":"initialized","params":{}})"
        "\n"
        R"({"method":"account/rateLimits/read","id":2,"params":{}})"
        "\n");
}

std::optional<QString> executable(const AIUsagePlaces &places)
{
    // The order is the preference: a copy in the user's home wins over the system ones.
    for (const QString &path : {places.inHome(u".local/bin/codex"_s), places.inRoot(u"/usr/local/bin/codex"_s),
                                places.inRoot(u"/usr/bin/codex"_s)}) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return path;
    }
    return std::nullopt;
}

std::optional<AIUsageSnapshot> parseAnswer(QByteArrayView line)
{
    const std::optional<QJsonObject> answer = LogFields::object(line);
    // An id that is missing or not an integer gives an empty optional, which also differs from 2.
    // The reply to the initialize message, with id 1, is passed over here.
    if (!answer || LogFields::integer(answer->value("id"_L1)) != 2)
        return std::nullopt;
    const QJsonValue rateLimits = answer->value("result"_L1)["rateLimits"_L1];
    const QJsonValue primary = rateLimits["primary"_L1];
    if (!primary.isObject())
        return std::nullopt;
    // The primary percentage is the one value an answer must have. A missing reset time or
    // secondary window only leaves its own fields unset.
    const std::optional<double> remaining = remainingOf(primary["usedPercent"_L1]);
    if (!remaining)
        return std::nullopt;

    AIUsageSnapshot snapshot;
    snapshot.provider = u"Codex"_s;
    snapshot.automatic = true;
    snapshot.remaining = remaining;
    snapshot.resetsAt = dateOf(primary["resetsAt"_L1]);
    const QJsonValue secondary = rateLimits["secondary"_L1];
    if (secondary.isObject()) {
        snapshot.weeklyRemaining = remainingOf(secondary["usedPercent"_L1]);
        snapshot.weeklyResetsAt = dateOf(secondary["resetsAt"_L1]);
    }
    return snapshot;
}

std::optional<AIUsageSnapshot> parseOutput(QByteArrayView output)
{
    qsizetype start = 0;
    while (start < output.size()) {
        qsizetype end = output.indexOf('\n', start);
        // The last line counts even without a line feed at its end.
        if (end < 0)
            end = output.size();
        if (end > start) {
            if (std::optional<AIUsageSnapshot> snapshot = parseAnswer(output.sliced(start, end - start)))
                return snapshot;
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace CodexRateLimits
