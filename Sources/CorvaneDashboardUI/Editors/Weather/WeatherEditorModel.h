#pragma once

#include "CorvaneFeatures/Weather/WeatherState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// What the weather section shows of the weather feature's state: the current reading in the
/// chosen unit, or the last failure.
class WeatherEditorModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeatherState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// A forecast is held.
    Q_PROPERTY(bool hasWeather READ hasWeather NOTIFY changed FINAL)
    /// "12° · Partly cloudy"; empty without a forecast.
    Q_PROPERTY(QString now READ now NOTIFY changed FINAL)
    /// "H:16° L:5°"; empty without a forecast.
    Q_PROPERTY(QString today READ today NOTIFY changed FINAL)
    /// The last fetch failed; `error` is its sentence.
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] WeatherState *state() const { return m_state.get(); }
    void setState(WeatherState *state);

    [[nodiscard]] bool hasWeather() const;
    [[nodiscard]] QString now() const;
    [[nodiscard]] QString today() const;
    [[nodiscard]] bool hasError() const;
    [[nodiscard]] QString error() const;

Q_SIGNALS:
    void stateChanged();

protected:
    void recompute() override {}

private:
    FollowedInput<WeatherState> m_state;
};
