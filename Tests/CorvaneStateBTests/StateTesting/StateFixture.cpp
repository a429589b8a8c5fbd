#include "StateFixture.h"

using namespace Qt::StringLiterals;

void StateFixture::setStockQuotes(CorvaneStateA *state, int count)
{
    QList<StockQuote> quotes;
    for (int i = 0; i < count; ++i)
        quotes.append(StockQuote{u"S"_s + QString::number(i), double(i), 0.5, 0.25});
    state->setStockQuotes(quotes);
}

void StateFixture::setPrayer(CorvaneStateA *state)
{
    const QDateTime maghrib(QDate(2024, 3, 5), QTime(19, 21), Qt::UTC);
    state->setPrayer(PrayerSchedule{u"2024-03-05"_s,
                                    {PrayerTime{u"Fajr"_s, u"05:40"_s, std::nullopt},
                                     PrayerTime{u"Maghrib"_s, u"19:21"_s, maghrib}},
                                    u"Asia/Kuala_Lumpur"_s});
}
