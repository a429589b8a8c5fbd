#include "MarketCardLogic.h"

#include "CorvanePlatform/Text/CFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> text(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

template<typename Quote, typename Key>
QVariant firstQuote(const QList<Quote> &quotes, const QVariant &entry, Key key)
{
    const std::optional<QString> wanted = text(entry);
    if (!wanted)
        return {};
    const auto found = std::find_if(quotes.cbegin(), quotes.cend(),
                                    [&](const Quote &quote) { return quote.*key == *wanted; });
    return found == quotes.cend() ? QVariant() : QVariant::fromValue(*found);
}

} // namespace

QVariant MarketCardLogic::entry(const QStringList &list, int index)
{
    if (list.isEmpty())
        return {};
    const qsizetype count = list.size();
    return list.at(((index % count) + count) % count);
}

int MarketCardLogic::steppedIndex(int index, int offset, int count)
{
    if (count <= 0)
        return index;
    return ((index + offset + 100 * count) % count + count) % count;
}

int MarketCardLogic::selectedIndex(int index, int count)
{
    return index >= count || index < 0 ? 0 : index;
}

QList<double> MarketCardLogic::history(const QList<double> &values, const QVariant &key, const QVariant &entry)
{
    const std::optional<QString> shown = text(entry);
    const std::optional<QString> owner = text(key);
    if (!shown || !owner || *shown != *owner)
        return {};
    return values;
}

QString MarketCardLogic::message(const QVariant &error)
{
    return text(error).value_or(u"Loading…"_s);
}

QString MarketCardLogic::pillText(double percent)
{
    return (percent >= 0 ? u"+"_s : QString()) + CFormat::fixed(percent, 1) + u'%';
}

QVariant MarketCardLogic::stockQuote(const QList<StockQuote> &quotes, const QVariant &entry)
{
    return firstQuote(quotes, entry, &StockQuote::symbol);
}

QString MarketCardLogic::stockPrice(const StockQuote &quote)
{
    return u'$' + CFormat::fixed(quote.price, 2);
}

QVariant MarketCardLogic::cryptoQuote(const QList<CryptoQuote> &quotes, const QVariant &entry)
{
    return firstQuote(quotes, entry, &CryptoQuote::coinID);
}

QString MarketCardLogic::cryptoPrice(const CryptoQuote &quote)
{
    return u'$' + CFormat::fixed(quote.priceUSD, quote.priceUSD >= 1000 ? 0 : 2);
}
