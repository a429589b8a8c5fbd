/*
 * Builds the values in C++ and passes them to the holder's ordinary setters; a count of zero or
 * less writes an empty list.
 */
#include "StateFixture.h"

using namespace Qt::StringLiterals;

void StateFixture::setStockQuotes(CorvaneStateA *state, int count)
{
    QList<StockQuote> quotes;
    for (int i = 0; i < count; ++i)
        quotes.append(StockQuote{u"S"_s + QString::number(i), double(i), 0.5, 0.25});
    state->setStockQuotes(quotes);
}

void StateFixture::setAppUpdate(CorvaneStateA *state)
{
    state->setAppUpdate(AppUpdateInfo{.latestVersion = u"2.0"_s, .releaseNotes = u"Fixes."_s});
}
