#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The now-playing track as the media surfaces read it.
struct MediaShown {
    Q_GADGET
    QML_VALUE_TYPE(mediaShown)
    /// Whether a player reports a track.
    Q_PROPERTY(bool available MEMBER available CONSTANT FINAL)
    Q_PROPERTY(bool playing MEMBER playing CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString artist MEMBER artist CONSTANT FINAL)
    Q_PROPERTY(QString album MEMBER album CONSTANT FINAL)
    /// Seconds.
    Q_PROPERTY(double duration MEMBER duration CONSTANT FINAL)
    /// Seconds, as last reported.
    Q_PROPERTY(double position MEMBER position CONSTANT FINAL)
    /// The source's raw value; empty for none.
    Q_PROPERTY(QString source MEMBER source CONSTANT FINAL)
    Q_PROPERTY(QString sourceLabel MEMBER sourceLabel CONSTANT FINAL)
    /// The player's application; empty for none.
    Q_PROPERTY(QString bundleID MEMBER bundleID CONSTANT FINAL)

public:
    bool available = false;
    bool playing = false;
    QString title;
    QString artist;
    QString album;
    double duration = 0;
    double position = 0;
    QString source;
    QString sourceLabel;
    QString bundleID;

    friend bool operator==(const MediaShown &, const MediaShown &) = default;
};
