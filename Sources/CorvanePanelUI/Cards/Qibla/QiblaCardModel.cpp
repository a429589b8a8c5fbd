#include "QiblaCardModel.h"

#include "QiblaCardLogic.h"

void QiblaCardModel::recompute()
{
    const LocationState *place = m_place.get();
    m_bearing = place ? QiblaCardLogic::bearing(place->currentLatitude(), place->currentLongitude()) : std::nullopt;
    m_distance = place ? QiblaCardLogic::distance(place->currentLatitude(), place->currentLongitude()) : std::nullopt;
}

QString QiblaCardModel::bearingText() const
{
    return m_bearing ? QiblaCardLogic::bearingText(*m_bearing) : QString();
}

QString QiblaCardModel::distanceText() const
{
    return m_distance ? QiblaCardLogic::distanceText(*m_distance) : QString();
}

QString QiblaCardModel::statusText() const
{
    const LocationState *place = m_place.get();
    return place ? QiblaCardLogic::statusText(place->useCurrentLocation(), place->locationStatus())
                 : QiblaCardLogic::statusText(false, std::nullopt);
}

#include "moc_QiblaCardModel.cpp"
