/*
 * Reduces Codex log lines to token sums, a plan and a last activity time. CodexActivity::of feeds
 * a list of lines through the same CodexActivityTally that streamed logs use, so both give the
 * same result for the same lines.
 */
#include "CodexActivity.h"

#include "LogFields.h"

using namespace Qt::StringLiterals;

CodexActivity CodexActivity::of(const QStringList &lines, const QDateTime &now)
{
    CodexActivityTally tally(now);
    for (const QString &line : lines)
        tally.add(line.toUtf8());
    return tally.activity();
}

CodexActivityTally::CodexActivityTally(const QDateTime &now)
    : m_since5h(now.addSecs(-18000))
    , m_since7d(now.addSecs(-604800))
{
}

void CodexActivityTally::add(QByteArrayView line)
{
    // Most lines are other events: look for the marker before parsing anything.
    if (!line.contains(QByteArrayView("\"token_count\"")))
        return;
    const std::optional<QJsonObject> event = LogFields::object(line);
    if (!event)
        return;
    const QJsonValue payload = event->value("payload"_L1);
    // The marker may also occur elsewhere in a line, so the payload's type decides.
    if (!payload.isObject() || payload["type"_L1] != u"token_count"_s)
        return;
    const std::optional<QDateTime> time = LogFields::timestamp(event->value("timestamp"_L1));
    if (!time || *time < m_since7d)
        return;

    const QJsonValue total = payload["info"_L1]["last_token_usage"_L1]["total_tokens"_L1];
    // An event without a usable count adds 0 but still takes part in the activity time below.
    const qint64 tokens = LogFields::integer(total).value_or(0);
    m_activity.used7d = LogFields::saturatingAdd(m_activity.used7d, tokens);
    if (*time >= m_since5h)
        m_activity.used5h = LogFields::saturatingAdd(m_activity.used5h, tokens);

    // With equal times the later line wins. An event that names no plan moves the time forward and
    // leaves the plan found before it.
    if (!m_activity.lastActive || *time >= *m_activity.lastActive) {
        m_activity.lastActive = *time;
        const QJsonValue plan = payload["rate_limits"_L1]["plan_type"_L1];
        if (plan.isString())
            m_activity.plan = plan.toString();
    }
}
