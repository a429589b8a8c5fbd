/*
 * Copies the markets state's currency fields into members in recompute(), then derives the card's
 * figures from those copies, the typed amount and the size each time a getter is read. The setters
 * drop an equal value and otherwise store it before calling refresh().
 */
#include "CurrencyCardModel.h"

#include "CurrencyCardLogic.h"

void CurrencyCardModel::setAmountText(const QString &text)
{
    if (text == m_amountText)
        return;
    m_amountText = text;
    refresh();
}

void CurrencyCardModel::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    refresh();
}

void CurrencyCardModel::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    refresh();
}

void CurrencyCardModel::recompute()
{
    // A null state is a normal input: each copy falls back to empty, so hasRates() turns false and
    // the getters work on an empty list.
    const MarketsState *state = m_state.get();
    m_rates = state ? state->currencyRates() : QList<CurrencyRate>();
    m_base = state ? state->currencyBase() : QString();
    m_target = state ? state->currencyConverterTarget() : QString();
    m_error = state ? state->currencyError() : std::nullopt;
    // Only the presence of an update time is kept; emptyMessage() needs it to tell a first fetch
    // still pending from a base without rates.
    m_fetched = state && state->currencyUpdatedAt().has_value();
}

bool CurrencyCardModel::compact() const
{
    return CurrencyCardLogic::isCompact(m_width);
}

bool CurrencyCardModel::showsQuickRates() const
{
    return hasRates() && CurrencyCardLogic::showsQuickRates(m_height);
}

CurrencyRate CurrencyCardModel::selectedRate() const
{
    return CurrencyCardLogic::selectedRate(m_rates, m_target);
}

double CurrencyCardModel::amount() const
{
    return CurrencyCardLogic::amount(m_amountText);
}

QString CurrencyCardModel::resultText() const
{
    // An amount of 100 at a rate of 1.085 gives 108.5 to format; text that cannot be read counts
    // as 0, so the result is 0.
    return CurrencyCardLogic::resultText(amount() * selectedRate().rate);
}

QString CurrencyCardModel::rateLine() const
{
    return CurrencyCardLogic::rateLine(m_base, selectedRate());
}

QList<QString> CurrencyCardModel::codes() const
{
    return CurrencyCardLogic::codes(m_rates);
}

QList<CurrencyRate> CurrencyCardModel::quickRates() const
{
    // With rates present, a height of 149 still gives no rows and 150 gives them.
    if (!showsQuickRates())
        return {};
    return CurrencyCardLogic::quickRates(m_rates, m_target, m_base, compact());
}

QString CurrencyCardModel::normalizedTarget() const
{
    // Read from the state itself: the card asks from its own handler of the rates' change,
    // which may run before this model has followed it.
    const MarketsState *state = m_state.get();
    return state ? CurrencyCardLogic::normalizedTarget(state->currencyRates(), state->currencyConverterTarget())
                 : QString();
}

QString CurrencyCardModel::emptyMessage() const
{
    return CurrencyCardLogic::emptyMessage(m_fetched, m_base);
}

#include "moc_CurrencyCardModel.cpp"
