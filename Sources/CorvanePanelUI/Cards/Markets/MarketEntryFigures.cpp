#include "MarketEntryFigures.h"

#include "MarketCardLogic.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

namespace {

QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

void MarketEntryFigures::setState(MarketsState *state)
{
    if (state == m_state)
        return;
    m_state = state;
    StatePropertyWatch::followSignals(m_connections, this, state, &MarketsState::stockQuotesChanged,
                                      &MarketsState::stockErrorChanged, &MarketsState::stockHistoryChanged,
                                      &MarketsState::stockHistorySymbolChanged, &MarketsState::cryptoQuotesChanged,
                                      &MarketsState::cryptoErrorChanged, &MarketsState::cryptoHistoryChanged,
                                      &MarketsState::cryptoHistoryIDChanged);
    emit stateChanged();
    emit changed();
}

void MarketEntryFigures::setCrypto(bool crypto)
{
    if (crypto == m_crypto)
        return;
    m_crypto = crypto;
    emit changed();
}

void MarketEntryFigures::setEntry(const QString &entry)
{
    if (entry == m_entry)
        return;
    m_entry = entry;
    emit changed();
}

std::optional<StockQuote> MarketEntryFigures::stockQuote() const
{
    if (!m_state || m_crypto || m_entry.isEmpty())
        return std::nullopt;
    const QVariant quote = MarketCardLogic::stockQuote(m_state->stockQuotes(), m_entry);
    return quote.isValid() ? std::optional(quote.value<StockQuote>()) : std::nullopt;
}

std::optional<CryptoQuote> MarketEntryFigures::cryptoQuote() const
{
    if (!m_state || !m_crypto || m_entry.isEmpty())
        return std::nullopt;
    const QVariant quote = MarketCardLogic::cryptoQuote(m_state->cryptoQuotes(), m_entry);
    return quote.isValid() ? std::optional(quote.value<CryptoQuote>()) : std::nullopt;
}

bool MarketEntryFigures::hasQuote() const
{
    return m_crypto ? cryptoQuote().has_value() : stockQuote().has_value();
}

QString MarketEntryFigures::name() const
{
    if (m_crypto) {
        const std::optional<CryptoQuote> quote = cryptoQuote();
        return quote ? quote->symbol : QString();
    }
    return stockQuote() ? m_entry : QString();
}

QString MarketEntryFigures::price() const
{
    if (m_crypto) {
        const std::optional<CryptoQuote> quote = cryptoQuote();
        return quote ? MarketCardLogic::cryptoPrice(*quote) : QString();
    }
    const std::optional<StockQuote> quote = stockQuote();
    return quote ? MarketCardLogic::stockPrice(*quote) : QString();
}

QString MarketEntryFigures::pill() const
{
    if (m_crypto) {
        const std::optional<CryptoQuote> quote = cryptoQuote();
        return quote ? MarketCardLogic::cryptoPill(*quote) : QString();
    }
    const std::optional<StockQuote> quote = stockQuote();
    return quote ? MarketCardLogic::stockPill(*quote) : QString();
}

bool MarketEntryFigures::up() const
{
    if (m_crypto) {
        const std::optional<CryptoQuote> quote = cryptoQuote();
        return quote && MarketCardLogic::cryptoRises(*quote);
    }
    const std::optional<StockQuote> quote = stockQuote();
    return quote && MarketCardLogic::stockRises(*quote);
}

QList<double> MarketEntryFigures::history() const
{
    if (!m_state || m_entry.isEmpty())
        return {};
    if (m_crypto)
        return MarketCardLogic::history(m_state->cryptoHistory(), optionalText(m_state->cryptoHistoryID()), m_entry);
    return MarketCardLogic::history(m_state->stockHistory(), optionalText(m_state->stockHistorySymbol()), m_entry);
}

QString MarketEntryFigures::message() const
{
    if (!m_state)
        return MarketCardLogic::message(QVariant());
    return MarketCardLogic::message(optionalText(m_crypto ? m_state->cryptoError() : m_state->stockError()));
}
