@doc The currency converter card: the base (a write makes it the model's base and fetches), the
@doc live rates and their status, the stored target currency (written back when the card
@doc changes it), and the card's rate actions.

currencyBase
currencyRates
currencyError
currencyUpdatedAt
currencyConverterTarget

@action refreshCurrency()
@action swapCurrencyBase(const QString &code)
