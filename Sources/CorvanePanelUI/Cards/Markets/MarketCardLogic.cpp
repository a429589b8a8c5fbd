/*
 * Turns a watch-list position into an entry, finds that entry's quote and formats its texts, in
 * static functions that keep no state. An empty optional stands for a missing entry, quote or key
 * and passes through the lookups, so callers can chain them.
 */
#include "MarketCardLogic.h"

#include "CorvanePlatform/Text/CFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template<typename Quote, typename Key>
std::optional<Quote> firstQuote(const QList<Quote> &quotes, const std::optional<QString> &entry, Key key)
{
    if (!entry)
        return std::nullopt;
    const auto found = std::find_if(quotes.cbegin(), quotes.cend(),
                                    [&](const Quote &quote) { return quote.*key == *entry; });
    return found == quotes.cend() ? std::nullopt : std::optional(*found);
}

} // namespace

std::optional<QString> MarketCardLogic::entry(const QStringList &list, int index)
{
    if (list.isEmpty())
        return std::nullopt;
    const qsizetype count = list.size();
    // The second modulo is needed because % keeps a negative sign: in a list of three, -1 stays
    // -1, then becomes 2, the last entry.
    return list.at(((index % count) + count) % count);
}

int MarketCardLogic::steppedIndex(int index, int offset, int count)
{
    if (count <= 0)
        return index;
    // Whole multiples of count leave the position unchanged but lift it above zero: from 0 back by
    // one in three gives 299 % 3 = 2.
    return ((index + offset + 100 * count) % count + count) % count;
}

int MarketCardLogic::selectedIndex(int index, int count)
{
    // An empty list also gives 0, so the result alone does not prove that an entry exists.
    return index >= count || index < 0 ? 0 : index;
}

QList<double> MarketCardLogic::history(const QList<double> &values, const std::optional<QString> &key,
                                       const std::optional<QString> &entry)
{
    // Both must be present before they are dereferenced; a series keyed to another entry is
    // dropped.
    if (!entry || !key || *entry != *key)
        return {};
    return values;
}

QString MarketCardLogic::message(const std::optional<QString> &error)
{
    return error.value_or(u"Loading…"_s);
}

QString MarketCardLogic::pillText(double percent)
{
    // The sign is chosen before rounding, so 0.04 reads "+0.0%" and -0.04 reads "-0.0%".
    return (percent >= 0 ? u"+"_s : QString()) + CFormat::fixed(percent, 1) + u'%';
}

std::optional<StockQuote> MarketCardLogic::stockQuote(const QList<StockQuote> &quotes,
                                                      const std::optional<QString> &entry)
{
    return firstQuote(quotes, entry, &StockQuote::symbol);
}

QString MarketCardLogic::stockPrice(const StockQuote &quote)
{
    return u'$' + CFormat::fixed(quote.price, 2);
}

std::optional<CryptoQuote> MarketCardLogic::cryptoQuote(const QList<CryptoQuote> &quotes,
                                                        const std::optional<QString> &entry)
{
    return firstQuote(quotes, entry, &CryptoQuote::coinID);
}

QString MarketCardLogic::cryptoPrice(const CryptoQuote &quote)
{
    // The unrounded price picks the form, so 999.996 keeps its cents and reads "$1000.00".
    return u'$' + CFormat::fixed(quote.priceUSD, quote.priceUSD >= 1000 ? 0 : 2);
}

#include "moc_MarketCardLogic.cpp"
