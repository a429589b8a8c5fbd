// The lock screen: the user's choices of what it shows, what the locked notch and the deck
// show now, and the playing track's art as the desktop picture.
#include "AppModel.h"
#include "LockScreenAnswers.h"

#include "AppModelFactory.h"

#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include <QtCore/QPointer>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using LockFlag = bool LockScreenSections::Preferences::*;

/// The choices by the names callers give them.
const std::array<std::pair<QLatin1StringView, LockFlag>, 7> preferenceNames{{
    {"media"_L1, &LockScreenSections::Preferences::media},
    {"prayer"_L1, &LockScreenSections::Preferences::prayer},
    {"glance"_L1, &LockScreenSections::Preferences::glance},
    {"calendar"_L1, &LockScreenSections::Preferences::calendar},
    {"prayerCard"_L1, &LockScreenSections::Preferences::prayerCard},
    {"mediaCard"_L1, &LockScreenSections::Preferences::mediaCard},
    {"lyrics"_L1, &LockScreenSections::Preferences::lyrics},
}};

QString noArtText()
{
    return QCoreApplication::translate("AppModel", "Album art isn't available for this track.");
}

QString failureText(LockWallpaperService::Failure failure)
{
    switch (failure) {
    case LockWallpaperService::Failure::originalNotRestorable:
        return QCoreApplication::translate("AppModel",
                                           "Your current wallpaper can't be restored afterwards, so it wasn't changed.");
    case LockWallpaperService::Failure::writeFailed:
    case LockWallpaperService::Failure::systemRefused:
        break;
    }
    return QCoreApplication::translate("AppModel", "The desktop didn't accept the album art as wallpaper.");
}

/// Fetches the art of `track` and hands it to the wallpaper service; a track changed meanwhile
/// throws the result away. The model may go while it waits.
QCoro::Task<void> showArt(QPointer<AppModel> model, MediaSnapshot track)
{
    std::optional<QByteArray> data = co_await model->artworkService().fullResolutionData(track);
    if (!model)
        co_return;
    model->setLockWallpaperBusy(false);
    if (model->media()->state()->media().identity() != track.identity())
        co_return;
    if (!data) {
        model->setLockWallpaperMessage(noArtText());
        co_return;
    }
    const std::optional<LockWallpaperService::Failure> failure =
        co_await model->lockWallpaperService().apply(std::move(*data));
    if (!model)
        co_return;
    if (failure)
        model->setLockWallpaperMessage(failureText(*failure));
    else
        model->setLockWallpaperActive(true);
}

QCoro::Task<void> putPictureBack(QPointer<AppModel> model)
{
    const bool restored = co_await model->lockWallpaperService().restore();
    if (!model)
        co_return;
    // Nothing saved any more means nothing is left to put back either.
    if (restored || !model->lockWallpaperService().isActive())
        model->setLockWallpaperActive(false);
}

} // namespace

void AppModel::setLockScreenPreference(const QString &flag, bool value)
{
    for (const auto &[name, member] : preferenceNames) {
        if (flag == name) {
            setLockScreenPreference(member, value);
            return;
        }
    }
}

void AppModel::setLockScreenPreference(bool LockScreenSections::Preferences::*flag, bool value)
{
    trace("setLockScreenPreference"_L1);
    if (lockScreenPreferences().*flag == value)
        return;
    LockScreenSections::Preferences changed = lockScreenPreferences();
    changed.*flag = value;
    // Stores the seven keys and asks for a new layout.
    setLockScreenPreferences(changed);
}

std::optional<CalendarEvent> AppModel::lockScreenEvent() const
{
    return m_calendar->state()->calendar().event();
}

LockScreenSections AppModel::lockScreenSections() const
{
    return LockScreenAnswers::sections(*this, m_media->state(), m_weather->state()->weather().has_value(),
                                       lockScreenEvent().has_value(), m_prayer->state(), now());
}

QList<LockScreenPrayerCard::Row> AppModel::lockScreenPrayerRows(const QDateTime &date) const
{
    return LockScreenAnswers::prayerRows(*this, m_prayer->state(), date);
}

bool AppModel::showsLockScreenMediaCard() const
{
    return LockScreenAnswers::showsMediaCard(*this, m_media->state());
}

bool AppModel::showsLockScreenLyrics() const
{
    return LockScreenAnswers::showsLyrics(*this, m_lyrics->state());
}

bool AppModel::wantsLockScreenDeck() const
{
    return LockScreenAnswers::wantsDeck(*this, m_prayer->state(), now());
}

LockWallpaperService &AppModel::lockWallpaperService()
{
    if (!m_lockWallpaperService)
        m_lockWallpaperService = m_factory->lockWallpaperService();
    return *m_lockWallpaperService;
}

void AppModel::toggleLockWallpaper()
{
    trace("toggleLockWallpaper"_L1);
    if (!lockWallpaperActive())
        applyLockWallpaper();
    else
        restoreLockWallpaper();
}

void AppModel::applyLockWallpaper()
{
    trace("applyLockWallpaper"_L1);
    if (lockWallpaperBusy() || !m_media->state()->media().isAvailable())
        return;
    setLockWallpaperBusy(true);
    setLockWallpaperMessage(std::nullopt);
    // Dropping the task detaches it; it holds the model only weakly.
    static_cast<void>(showArt(QPointer<AppModel>(this), m_media->state()->media()));
}

void AppModel::restoreLockWallpaper()
{
    trace("restoreLockWallpaper"_L1);
    static_cast<void>(putPictureBack(QPointer<AppModel>(this)));
}
