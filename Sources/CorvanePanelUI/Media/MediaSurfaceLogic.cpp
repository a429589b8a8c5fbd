/*
 * Adapts values that QML can pass to the C++ types that the media functions take, then returns
 * their result unchanged. A flag and a number become an optional, a date-time becomes a local
 * time, a local date or an epoch count, and two numbers become a spring description. No call
 * depends on an earlier one, so bindings may evaluate them in any order.
 */
#include "MediaSurfaceLogic.h"

#include "MediaSurfaceTexts.h"

#include "CorvaneModels/Markets/ClockText.h"

using namespace Qt::StringLiterals;

QString MediaSurfaceLogic::headerTitle(const MediaSnapshot &media)
{
    return MediaSurfaceTexts::headerTitle(media);
}

QString MediaSurfaceLogic::headerDetail(const MediaSnapshot &media)
{
    return MediaSurfaceTexts::headerDetail(media);
}

QString MediaSurfaceLogic::badgeBundleID(const MediaSnapshot &media, bool showPlatformIcon)
{
    return MediaSurfaceTexts::badgeBundleID(media, showPlatformIcon);
}

QString MediaSurfaceLogic::detailLine(const MediaSnapshot &media)
{
    return MediaSurfaceTexts::detailLine(media);
}

double MediaSurfaceLogic::progress(double position, double duration)
{
    return MediaSurfaceTexts::progress(position, duration);
}

QString MediaSurfaceLogic::elapsedText(double position, double duration, bool previewing, double preview)
{
    // While previewing is false the number is dropped, so a stale drag value cannot show. A
    // preview of 0 still counts as a preview and shows the start of the track.
    return MediaSurfaceTexts::elapsedText(position, duration, previewing ? std::optional(preview) : std::nullopt);
}

QString MediaSurfaceLogic::totalText(double duration)
{
    return MediaSurfaceTexts::totalText(duration);
}

bool MediaSurfaceLogic::canSeek(const MediaSnapshot &media, double duration)
{
    return MediaSurfaceTexts::canSeek(media, duration);
}

int MediaSurfaceLogic::tickInterval(bool playing)
{
    return MediaSurfaceTexts::tickInterval(playing);
}

QString MediaSurfaceLogic::clockText(double seconds)
{
    // The leading :: is needed: a plain clockText here would find this member first and call
    // itself without end.
    return ::clockText(seconds);
}

QString MediaSurfaceLogic::upper(const QString &text)
{
    return text.toUpper();
}

int MediaSurfaceLogic::litCapsules(double level)
{
    return MediaSurfaceTexts::litCapsules(level);
}

double MediaSurfaceLogic::capsuleHeight(int index)
{
    return MediaSurfaceTexts::capsuleHeight(index);
}

double MediaSurfaceLogic::sliderFraction(double x, double width)
{
    return MediaSurfaceTexts::sliderFraction(x, width);
}

double MediaSurfaceLogic::adjustedFraction(double value, double step)
{
    return MediaSurfaceTexts::adjustedFraction(value, step);
}

QString MediaSurfaceLogic::percentText(double fraction)
{
    return MediaSurfaceTexts::percentText(fraction);
}

QString MediaSurfaceLogic::topBarTime(const QDateTime &now)
{
    // The conversion must come before time(), or a UTC value would show its UTC hour: 23:30 UTC is
    // 01:30 in a zone two hours ahead.
    return MediaSurfaceTexts::topBarTime(now.toLocalTime().time(), QLocale());
}

QString MediaSurfaceLogic::topBarDate(const QDateTime &now)
{
    // The local day can differ from the stored one, so the date too is taken after the conversion.
    return MediaSurfaceTexts::topBarDate(now.toLocalTime().date(), QLocale());
}

int MediaSurfaceLogic::msToNextMinute(const QDateTime &now)
{
    return MediaSurfaceTexts::msToNextMinute(now.toMSecsSinceEpoch());
}

DeckAnimation MediaSurfaceLogic::spring(double response, double damping)
{
    return DeckAnimation::fromSpring(DeckSpring{response, damping});
}

DeckAnimation MediaSurfaceLogic::easeOut(int ms)
{
    return DeckAnimation::easeOut(ms);
}

#include "moc_MediaSurfaceLogic.cpp"
#include "moc_MediaShown.cpp"
