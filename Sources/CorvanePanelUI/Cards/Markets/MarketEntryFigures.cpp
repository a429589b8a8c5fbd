/*
 * Fills one set of display fields from either the crypto or the stock side of the markets state,
 * as the crypto flag selects. recompute() sets all of them anew, and the getters only return what
 * it stored.
 */
#include "MarketEntryFigures.h"

#include "MarketCardLogic.h"

void MarketEntryFigures::setCrypto(bool crypto)
{
    if (crypto == m_crypto)
        return;
    m_crypto = crypto;
    refresh();
}

void MarketEntryFigures::setEntry(const QString &entry)
{
    if (entry == m_entry)
        return;
    m_entry = entry;
    refresh();
}

void MarketEntryFigures::recompute()
{
    const MarketsState *state = m_state.get();
    // A null state or an empty entry becomes none, which makes the quote lookup and the history
    // both come back empty.
    const std::optional<QString> entry = state && !m_entry.isEmpty() ? std::optional(m_entry) : std::nullopt;
    // Cleared first because the branches below fill these fields only when a quote is found;
    // without this the previous entry's texts would stay.
    m_hasQuote = false;
    m_name.clear();
    m_price.clear();
    m_pill.clear();
    m_up = false;
    if (m_crypto) {
        const std::optional<CryptoQuote> quote =
            state ? MarketCardLogic::cryptoQuote(state->cryptoQuotes(), entry) : std::nullopt;
        if (quote) {
            m_hasQuote = true;
            // The entry is a coin id here, so the name comes from the quote; the stock branch
            // shows the entry itself.
            m_name = quote->symbol;
            m_price = MarketCardLogic::cryptoPrice(*quote);
            m_pill = MarketCardLogic::cryptoPill(*quote);
            m_up = MarketCardLogic::cryptoRises(*quote);
        }
        m_history = state ? MarketCardLogic::history(state->cryptoHistory(), state->cryptoHistoryID(), entry)
                          : QList<double>();
        // Set even when a quote was found, so hasQuote has to be checked to know which one
        // applies.
        m_message = MarketCardLogic::message(state ? state->cryptoError() : std::nullopt);
        return;
    }
    const std::optional<StockQuote> quote =
        state ? MarketCardLogic::stockQuote(state->stockQuotes(), entry) : std::nullopt;
    if (quote) {
        m_hasQuote = true;
        m_name = m_entry;
        m_price = MarketCardLogic::stockPrice(*quote);
        m_pill = MarketCardLogic::stockPill(*quote);
        m_up = MarketCardLogic::stockRises(*quote);
    }
    m_history = state ? MarketCardLogic::history(state->stockHistory(), state->stockHistorySymbol(), entry)
                      : QList<double>();
    m_message = MarketCardLogic::message(state ? state->stockError() : std::nullopt);
}

#include "moc_MarketEntryFigures.cpp"
