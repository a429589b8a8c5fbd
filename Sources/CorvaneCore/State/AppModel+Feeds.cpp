// Feeds: weather, markets, football, currency, AI usage, the news feed, link previews and
// analytics.
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::applyWeather(const WeatherSnapshot &)
{
    trace("applyWeather"_L1);
}

void AppModel::persistWeather(const WeatherSnapshot &)
{
    trace("persistWeather"_L1);
}

void AppModel::refreshStocks()
{
    trace("refreshStocks"_L1);
}

void AppModel::refreshCrypto()
{
    trace("refreshCrypto"_L1);
}

QCoro::Task<void> AppModel::fetchFootball(FootballLeague)
{
    trace("fetchFootball"_L1);
    co_return;
}

void AppModel::refreshRSS()
{
    trace("refreshRSS"_L1);
}

QCoro::Task<void> AppModel::refreshGoogleAnalytics()
{
    trace("refreshGoogleAnalytics"_L1);
    co_return;
}
