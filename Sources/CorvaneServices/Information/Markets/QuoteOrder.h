#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

/// Quotes put back in the order they were asked for.
namespace QuoteOrder {

/// For each of `requested` in turn, the first of `quotes` whose `key` is exactly equal to it:
/// a key asked for twice gives its quote twice, one without a quote is skipped, and a quote
/// nobody asked for is dropped.
template<typename Quote>
[[nodiscard]] QList<Quote> inRequestOrder(const QList<Quote> &quotes, const QList<QString> &requested,
                                          QString Quote::*key)
{
    // Walking back, a later insert() of the same key replaces: the first quote stays.
    QHash<QString, qsizetype> firstOf;
    for (qsizetype index = quotes.size() - 1; index >= 0; --index)
        firstOf.insert(quotes.at(index).*key, index);
    QList<Quote> ordered;
    for (const QString &wanted : requested) {
        const auto found = firstOf.constFind(wanted);
        if (found != firstOf.cend())
            ordered.append(quotes.at(*found));
    }
    return ordered;
}

} // namespace QuoteOrder
