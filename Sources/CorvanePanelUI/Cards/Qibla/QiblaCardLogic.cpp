#include "QiblaCardLogic.h"

#include "CorvaneServices/Prayer/Qibla.h"

#include <QtCore/QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<double> coordinate(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace

DeckAnimation QiblaCardLogic::arrowTurn()
{
    return DeckAnimation::fromSpring(DeckSpring{0.7, 0.72});
}

std::optional<double> QiblaCardLogic::bearing(std::optional<double> latitude, std::optional<double> longitude)
{
    const std::optional<double> lat = coordinate(latitude);
    const std::optional<double> lon = coordinate(longitude);
    if (!lat || !lon)
        return std::nullopt;
    return Qibla::bearing(*lat, *lon);
}

std::optional<double> QiblaCardLogic::distance(std::optional<double> latitude, std::optional<double> longitude)
{
    const std::optional<double> lat = coordinate(latitude);
    const std::optional<double> lon = coordinate(longitude);
    if (!lat || !lon)
        return std::nullopt;
    return Qibla::distanceKilometres(*lat, *lon);
}

QString QiblaCardLogic::bearingText(double bearing)
{
    return Qibla::display(bearing);
}

QString QiblaCardLogic::distanceText(double kilometres)
{
    return distanceText(kilometres, QLocale());
}

QString QiblaCardLogic::distanceText(double kilometres, const QLocale &locale)
{
    return QCoreApplication::translate("QiblaCard", "%1 km to Makkah")
        .arg(locale.toString(qint64(std::round(kilometres))));
}

QString QiblaCardLogic::statusText(bool useCurrentLocation, const std::optional<QString> &locationStatus)
{
    // Sentences of the location feature, shown as they are.
    if (!useCurrentLocation)
        return u"Turn on current location for an accurate bearing"_s;
    return locationStatus.value_or(u"Locating…"_s);
}

QString QiblaCardLogic::dialDescription(double bearing)
{
    return QCoreApplication::translate("QiblaCard", "Qibla direction %1 from true north").arg(Qibla::display(bearing));
}

#include "moc_QiblaCardLogic.cpp"
