/*
 * Answers the weather section's questions from the followed state at the moment of reading, with
 * no copy kept here. Without a state the flags are false and the texts empty.
 */
#include "WeatherEditorModel.h"

#include "CorvaneDashboardUI/Editors/InformationEditorTexts.h"

void WeatherEditorModel::setState(WeatherState *state)
{
    // stateChanged goes out only when follow() returns true.
    if (follow(m_state.slot(), state))
        Q_EMIT stateChanged();
}

bool WeatherEditorModel::hasWeather() const
{
    const WeatherState *weather = state();
    return weather && weather->weather().has_value();
}

QString WeatherEditorModel::now() const
{
    const WeatherState *weather = state();
    // The unit is read together with the forecast, so both texts use the current setting.
    return weather ? InformationEditorTexts::weatherNow(weather->weather(), weather->weatherUsesFahrenheit()) : QString();
}

QString WeatherEditorModel::today() const
{
    const WeatherState *weather = state();
    return weather ? InformationEditorTexts::weatherToday(weather->weather(), weather->weatherUsesFahrenheit()) : QString();
}

bool WeatherEditorModel::hasError() const
{
    const WeatherState *weather = state();
    return weather && weather->weatherError().has_value();
}

QString WeatherEditorModel::error() const
{
    const WeatherState *weather = state();
    // An absent failure gives an empty string; hasError() tells the two apart.
    return weather ? weather->weatherError().value_or(QString()) : QString();
}

#include "moc_WeatherEditorModel.cpp"
