#include "QiblaCardLogic.h"

#include "CorvaneServices/Prayer/Qibla.h"

#include <QtCore/QCoreApplication>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<double> coordinate(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double degrees = value.toDouble(&ok);
    if (!ok || !std::isfinite(degrees))
        return std::nullopt;
    return degrees;
}

} // namespace

DeckAnimation QiblaCardLogic::arrowTurn()
{
    return DeckAnimation::fromSpring(DeckSpring{0.7, 0.72});
}

QVariant QiblaCardLogic::bearing(const QVariant &latitude, const QVariant &longitude)
{
    const std::optional<double> lat = coordinate(latitude);
    const std::optional<double> lon = coordinate(longitude);
    if (!lat || !lon)
        return {};
    return Qibla::bearing(*lat, *lon);
}

QVariant QiblaCardLogic::distance(const QVariant &latitude, const QVariant &longitude)
{
    const std::optional<double> lat = coordinate(latitude);
    const std::optional<double> lon = coordinate(longitude);
    if (!lat || !lon)
        return {};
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

QString QiblaCardLogic::statusText(bool useCurrentLocation, const QVariant &locationStatus)
{
    // Sentences of the model, shown as they are.
    if (!useCurrentLocation)
        return u"Turn on current location for an accurate bearing"_s;
    if (!locationStatus.isValid() || locationStatus.isNull())
        return u"Locating…"_s;
    return locationStatus.toString();
}

QString QiblaCardLogic::dialDescription(double bearing)
{
    return QCoreApplication::translate("QiblaCard", "Qibla direction %1 from true north").arg(Qibla::display(bearing));
}
