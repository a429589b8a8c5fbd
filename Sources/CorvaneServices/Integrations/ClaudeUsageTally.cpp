/*
 * Turns one log line at a time into two running token sums, for windows of 5 hours and 7 days
 * fixed at construction. A line passes a cheap text test, then JSON parsing, then the time limit
 * and the repeat check before it is added.
 */
#include "ClaudeUsageTally.h"

#include "LogFields.h"

using namespace Qt::StringLiterals;

ClaudeUsageTally::ClaudeUsageTally(const QDateTime &now)
    : m_since5h(now.addSecs(-18000))
    , m_since7d(now.addSecs(-604800))
{
}

void ClaudeUsageTally::add(QByteArrayView line)
{
    // Spares the JSON parsing for lines that cannot hold a usage object.
    if (!line.contains(QByteArrayView("\"usage\"")))
        return;
    const std::optional<QJsonObject> entry = LogFields::object(line);
    if (!entry)
        return;
    const QJsonValue message = entry->value("message"_L1);
    const QJsonValue usage = message["usage"_L1];
    if (!message.isObject() || !usage.isObject())
        return;
    const std::optional<QDateTime> time = LogFields::timestamp(entry->value("timestamp"_L1));
    if (!time || *time < m_since7d)
        return;

    const Counts counts{LogFields::wholeNumber(usage["input_tokens"_L1]),
                        LogFields::wholeNumber(usage["output_tokens"_L1]),
                        LogFields::wholeNumber(usage["cache_creation_input_tokens"_L1]),
                        LogFields::wholeNumber(usage["cache_read_input_tokens"_L1])};
    // Only the entry counted last is compared: counts A, A, B, A add A, B and A. Entries rejected
    // above leave the remembered counts untouched.
    if (m_lastCounted == counts)
        return;
    m_lastCounted = counts;
    qint64 tokens = 0;
    for (const qint64 count : counts)
        tokens = LogFields::saturatingAdd(tokens, count);
    m_used7d = LogFields::saturatingAdd(m_used7d, tokens);
    if (*time >= m_since5h)
        m_used5h = LogFields::saturatingAdd(m_used5h, tokens);
}
