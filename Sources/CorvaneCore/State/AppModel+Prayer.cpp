// Prayer times, the adhan and the Quran page theme.
#include "AppModel.h"

#include "CorvaneModels/Prayer/CoordinateText.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

using namespace Qt::StringLiterals;

void AppModel::refreshPrayer()
{
    trace("refreshPrayer"_L1);
}

QString AppModel::prayerRequestKey() const
{
    QString key = u"v2|"_s;
    if (useCurrentLocation()) {
        const auto coordinate = [](const std::optional<double> &value) {
            return value ? CoordinateText::of(*value) : QString();
        };
        key += u"gps|"_s + coordinate(currentLatitude()) + u'|' + coordinate(currentLongitude());
    } else {
        key += u"city|"_s + city().toLower() + u'|' + country().toLower();
    }
    return key + u'|' + prayerCalculation().cacheKey();
}

void AppModel::playAdhan()
{
    trace("playAdhan"_L1);
}

void AppModel::retireFinishedAdhan()
{
    trace("retireFinishedAdhan"_L1);
}

void AppModel::stopAdhan()
{
    trace("stopAdhan"_L1);
}

void AppModel::setQuranDarkPage(bool dark)
{
    if (dark == quranDarkPage())
        return;
    AppModelState::setQuranDarkPage(dark);
    defaults().set(u"quranTheme"_s, dark ? u"dark"_s : u"parchment"_s);
}
