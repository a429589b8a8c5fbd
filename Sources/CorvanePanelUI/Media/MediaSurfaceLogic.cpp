#include "MediaSurfaceLogic.h"

#include "MediaSurfaceTexts.h"

#include "CorvaneModels/Markets/ClockText.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<double> previewFraction(const QVariant &value)
{
    bool ok = false;
    const double fraction = value.isValid() && !value.isNull() ? value.toDouble(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return fraction;
}

} // namespace

QVariant MediaSurfaceLogic::snapshot(const QVariant &fields)
{
    return QVariant::fromValue(MediaSurfaceTexts::snapshotOf(fields));
}

MediaShown MediaSurfaceLogic::media(const QVariant &media)
{
    const MediaSnapshot snapshot = MediaSurfaceTexts::snapshotOf(media);
    return {
        .available = snapshot.isAvailable(),
        .playing = snapshot.isPlaying,
        .title = snapshot.title,
        .artist = snapshot.artist,
        .album = snapshot.album,
        .duration = snapshot.duration,
        .position = snapshot.position,
        .source = snapshot.source ? toRaw(*snapshot.source) : QString(),
        .sourceLabel = snapshot.sourceLabel(),
        .bundleID = snapshot.effectiveBundleID().value_or(QString()),
    };
}

QString MediaSurfaceLogic::headerTitle(const QVariant &media)
{
    return MediaSurfaceTexts::headerTitle(MediaSurfaceTexts::snapshotOf(media));
}

QString MediaSurfaceLogic::headerDetail(const QVariant &media)
{
    return MediaSurfaceTexts::headerDetail(MediaSurfaceTexts::snapshotOf(media));
}

QString MediaSurfaceLogic::badgeBundleID(const QVariant &media, bool showPlatformIcon)
{
    return MediaSurfaceTexts::badgeBundleID(MediaSurfaceTexts::snapshotOf(media), showPlatformIcon);
}

QString MediaSurfaceLogic::detailLine(const QVariant &media)
{
    return MediaSurfaceTexts::detailLine(MediaSurfaceTexts::snapshotOf(media));
}

double MediaSurfaceLogic::progress(double position, double duration)
{
    return MediaSurfaceTexts::progress(position, duration);
}

QString MediaSurfaceLogic::elapsedText(double position, double duration, const QVariant &preview)
{
    return MediaSurfaceTexts::elapsedText(position, duration, previewFraction(preview));
}

QString MediaSurfaceLogic::totalText(double duration)
{
    return MediaSurfaceTexts::totalText(duration);
}

bool MediaSurfaceLogic::canSeek(const QVariant &media, double duration)
{
    return MediaSurfaceTexts::canSeek(MediaSurfaceTexts::snapshotOf(media), duration);
}

int MediaSurfaceLogic::tickInterval(bool playing)
{
    return MediaSurfaceTexts::tickInterval(playing);
}

QString MediaSurfaceLogic::clockText(double seconds)
{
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
    return MediaSurfaceTexts::topBarTime(now.toLocalTime().time(), QLocale());
}

QString MediaSurfaceLogic::topBarDate(const QDateTime &now)
{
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
