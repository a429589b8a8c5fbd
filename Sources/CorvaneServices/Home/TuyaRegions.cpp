#include "TuyaRegions.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct RegionRow {
    TuyaRegion region;
    const char *title;
    const char *host;
};

constexpr RegionRow rows[] = {
    {TuyaRegion::singapore, QT_TRANSLATE_NOOP("TuyaRegion", "Singapore"), "openapi-sg.iotbing.com"},
    {TuyaRegion::westernAmerica, QT_TRANSLATE_NOOP("TuyaRegion", "Western America"), "openapi.tuyaus.com"},
    {TuyaRegion::easternAmerica, QT_TRANSLATE_NOOP("TuyaRegion", "Eastern America"), "openapi-ueaz.tuyaus.com"},
    {TuyaRegion::centralEurope, QT_TRANSLATE_NOOP("TuyaRegion", "Central Europe"), "openapi.tuyaeu.com"},
    {TuyaRegion::westernEurope, QT_TRANSLATE_NOOP("TuyaRegion", "Western Europe"), "openapi-weaz.tuyaeu.com"},
    {TuyaRegion::india, QT_TRANSLATE_NOOP("TuyaRegion", "India"), "openapi.tuyain.com"},
    {TuyaRegion::china, QT_TRANSLATE_NOOP("TuyaRegion", "China"), "openapi.tuyacn.com"},
};

const RegionRow &row(TuyaRegion region)
{
    for (const RegionRow &candidate : rows) {
        if (candidate.region == region)
            return candidate;
    }
    return rows[0];
}

} // namespace

const QList<TuyaRegion> &TuyaRegions::all()
{
    static const QList<TuyaRegion> regions = [] {
        QList<TuyaRegion> list;
        for (const RegionRow &candidate : rows)
            list.append(candidate.region);
        return list;
    }();
    return regions;
}

QString TuyaRegions::title(TuyaRegion region)
{
    return QCoreApplication::translate("TuyaRegion", row(region).title, "Tuya data centre");
}

QUrl TuyaRegions::baseURL(TuyaRegion region)
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(QString::fromLatin1(row(region).host));
    return url;
}
