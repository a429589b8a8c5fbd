#pragma once

#include "WeatherDayRow.h"
#include "WeatherHourCell.h"

#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvaneFeatures/Weather/WeatherState.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtQml/qqmlregistration.h>

/// What the weather card shows for the weather feature's state and the shared place: whether
/// there is a forecast or a place, the layout for the space under the header, the texts of the
/// current block, the hour cells and the day rows with their bars.
class WeatherCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeatherState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The place settings shared with prayer times.
    Q_PROPERTY(LocationState *location READ location WRITE setLocation NOTIFY changed FINAL)
    /// The space under the header, in pixels.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)

    Q_PROPERTY(bool hasForecast READ hasForecast NOTIFY changed FINAL)
    /// A place is known: either city is not empty (untrimmed), or the current location is used.
    Q_PROPERTY(bool hasPlace READ hasPlace NOTIFY changed FINAL)
    Q_PROPERTY(Layout layout READ layout NOTIFY changed FINAL)
    /// 320 wide or more: the wide and large forms show more hours and days.
    Q_PROPERTY(bool roomy READ roomy NOTIFY changed FINAL)
    /// The whole degrees the current temperature shows (0 without a forecast), so the card can
    /// count to a changed reading; degrees() writes a number counted so far.
    Q_PROPERTY(int currentDegrees READ currentDegrees NOTIFY changed FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed FINAL)
    Q_PROPERTY(QString condition READ condition NOTIFY changed FINAL)
    Q_PROPERTY(QString city READ city NOTIFY changed FINAL)
    /// "H 24°  L 17°".
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed FINAL)
    /// "65%"; empty without a humidity.
    Q_PROPERTY(QString humidityText READ humidityText NOTIFY changed FINAL)
    /// "18 km/h", or "11 mph" in Fahrenheit; empty without a wind speed.
    Q_PROPERTY(QString windText READ windText NOTIFY changed FINAL)
    /// The hour strip's cells: six when roomy, else four, or fewer when the forecast has fewer.
    Q_PROPERTY(QList<WeatherHourCell> hours READ hours NOTIFY changed FINAL)
    /// The day rows of the layout: three when tall, five when large and roomy, four when
    /// large, none in the other forms.
    Q_PROPERTY(QList<WeatherDayRow> days READ days NOTIFY changed FINAL)
    /// The width of a day row's range bar track, in pixels: what the row's texts leave.
    Q_PROPERTY(double dayTrackWidth READ dayTrackWidth NOTIFY changed FINAL)

public:
    /// The form for the space under the header: 200 wide and 150 high are the first sizes of
    /// the wide and tall forms.
    enum Layout { Small, Tall, Wide, Large };
    Q_ENUM(Layout)

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] WeatherState *state() const { return m_state.get(); }
    void setState(WeatherState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] LocationState *location() const { return m_location.get(); }
    void setLocation(LocationState *location) { follow(m_location.slot(), location); }
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);

    [[nodiscard]] bool hasForecast() const { return m_weather.has_value(); }
    [[nodiscard]] bool hasPlace() const { return m_hasPlace; }
    [[nodiscard]] Layout layout() const { return layoutFor(m_width, m_height); }
    [[nodiscard]] bool roomy() const { return isRoomy(m_width); }
    [[nodiscard]] int currentDegrees() const;
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QString condition() const;
    [[nodiscard]] QString city() const;
    [[nodiscard]] QString rangeText() const;
    [[nodiscard]] QString humidityText() const;
    [[nodiscard]] QString windText() const;
    [[nodiscard]] QList<WeatherHourCell> hours() const { return m_hours; }
    [[nodiscard]] QList<WeatherDayRow> days() const { return m_days; }
    [[nodiscard]] double dayTrackWidth() const { return trackWidthFor(m_width); }

    /// The refresh button's tooltip at `now`: "Updated 5 minutes ago", or "Refresh" before the
    /// first forecast arrived.
    Q_INVOKABLE [[nodiscard]] QString refreshHelp(const QDateTime &now) const;
    /// "20°" for a number of degrees shown.
    Q_INVOKABLE [[nodiscard]] static QString degrees(int shown);

    [[nodiscard]] static Layout layoutFor(double width, double height);
    [[nodiscard]] static bool isRoomy(double width) { return width >= 320; }
    [[nodiscard]] static double trackWidthFor(double width);
    /// "20°", or "68°" in Fahrenheit.
    [[nodiscard]] static QString temperature(double celsius, bool fahrenheit);
    [[nodiscard]] static QString windSpeedText(double metresPerSecond, bool fahrenheit);
    /// The first `count` hour cells, their hours written as `locale` writes them.
    [[nodiscard]] static QList<WeatherHourCell> hours(const WeatherSnapshot &weather, int count, bool fahrenheit,
                                                      const QLocale &locale);
    /// The first `count` day rows with the bar in a track `trackWidth` wide, scaled between the
    /// lowest low and the highest high of these days; none without days.
    [[nodiscard]] static QList<WeatherDayRow> days(const WeatherSnapshot &weather, int count, bool fahrenheit,
                                                   double trackWidth, const QLocale &locale);

protected:
    void recompute() override;

private:
    [[nodiscard]] bool fahrenheit() const;

    FollowedInput<WeatherState> m_state;
    FollowedInput<LocationState> m_location;
    double m_width = 0;
    double m_height = 0;

    std::optional<WeatherSnapshot> m_weather;
    bool m_hasPlace = false;
    QList<WeatherHourCell> m_hours;
    QList<WeatherDayRow> m_days;
};
