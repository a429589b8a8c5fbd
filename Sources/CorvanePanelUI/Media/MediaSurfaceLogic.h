#pragma once

#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The decisions of the media surfaces for QML (header, top bar, track details, scrubber,
/// slider, meter): each forwards to the tested function of MediaSurfaceTexts. `media` is the
/// media state's snapshot (the value type `mediaSnapshot`). Stateless.
class MediaSurfaceLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static QString headerTitle(const MediaSnapshot &media);
    Q_INVOKABLE [[nodiscard]] static QString headerDetail(const MediaSnapshot &media);
    Q_INVOKABLE [[nodiscard]] static QString badgeBundleID(const MediaSnapshot &media, bool showPlatformIcon);
    Q_INVOKABLE [[nodiscard]] static QString detailLine(const MediaSnapshot &media);
    Q_INVOKABLE [[nodiscard]] static double progress(double position, double duration);
    /// `preview` is the dragged fraction while `previewing`; unread otherwise.
    Q_INVOKABLE [[nodiscard]] static QString elapsedText(double position, double duration, bool previewing,
                                                         double preview);
    Q_INVOKABLE [[nodiscard]] static QString totalText(double duration);
    Q_INVOKABLE [[nodiscard]] static bool canSeek(const MediaSnapshot &media, double duration);
    Q_INVOKABLE [[nodiscard]] static int tickInterval(bool playing);
    Q_INVOKABLE [[nodiscard]] static QString clockText(double seconds);
    /// Upper case whatever the locale.
    Q_INVOKABLE [[nodiscard]] static QString upper(const QString &text);

    Q_INVOKABLE [[nodiscard]] static int litCapsules(double level);
    Q_INVOKABLE [[nodiscard]] static double capsuleHeight(int index);

    Q_INVOKABLE [[nodiscard]] static double sliderFraction(double x, double width);
    Q_INVOKABLE [[nodiscard]] static double adjustedFraction(double value, double step);
    Q_INVOKABLE [[nodiscard]] static QString percentText(double fraction);

    /// The top bar's time and date lines for `now`, in the current locale.
    Q_INVOKABLE [[nodiscard]] static QString topBarTime(const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static QString topBarDate(const QDateTime &now);
    /// Milliseconds until the next minute starts after `now`.
    Q_INVOKABLE [[nodiscard]] static int msToNextMinute(const QDateTime &now);
    /// A spring of `response` seconds and `damping` fraction, as the kit's animations run.
    Q_INVOKABLE [[nodiscard]] static DeckAnimation spring(double response, double damping);
    /// An ease-out of `ms` milliseconds.
    Q_INVOKABLE [[nodiscard]] static DeckAnimation easeOut(int ms);
};
