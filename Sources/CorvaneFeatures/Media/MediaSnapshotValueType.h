#pragma once

#include "CorvaneModels/Media/MediaSnapshot.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQml/qqml.h>

/// The now-playing snapshot as the QML value type `mediaSnapshot`. The model's struct has no
/// meta-object of its own, so this one extends it: it holds nothing but the snapshot, which
/// QML's value-type wrapper hands to these readers.
struct MediaSnapshotValueType {
    Q_GADGET
    QML_FOREIGN(MediaSnapshot)
    QML_VALUE_TYPE(mediaSnapshot)
    QML_EXTENDED(MediaSnapshotValueType)
    /// A player reports a track: a source and a non-empty title.
    Q_PROPERTY(bool available READ available FINAL)
    Q_PROPERTY(bool playing READ playing FINAL)
    Q_PROPERTY(QString title READ title FINAL)
    Q_PROPERTY(QString artist READ artist FINAL)
    Q_PROPERTY(QString album READ album FINAL)
    /// Seconds; 0 for a stream without a length.
    Q_PROPERTY(double duration READ duration FINAL)
    /// Seconds from the start, as last reported.
    Q_PROPERTY(double position READ position FINAL)
    /// The source's raw value ("Spotify", "Browser"); empty without one.
    Q_PROPERTY(QString source READ source FINAL)
    /// The client's name, else the source's; "Offline" without a source.
    Q_PROPERTY(QString sourceLabel READ sourceLabel FINAL)
    /// The application actually playing, else the source's; empty when neither is known.
    Q_PROPERTY(QString bundleID READ bundleID FINAL)
    /// The player takes a new position.
    Q_PROPERTY(bool canSeek READ canSeek FINAL)
    /// Empty without artwork.
    Q_PROPERTY(QUrl artworkURL READ artworkURL FINAL)

public:
    MediaSnapshot v;

    [[nodiscard]] bool available() const { return v.isAvailable(); }
    [[nodiscard]] bool playing() const { return v.isPlaying; }
    [[nodiscard]] QString title() const { return v.title; }
    [[nodiscard]] QString artist() const { return v.artist; }
    [[nodiscard]] QString album() const { return v.album; }
    [[nodiscard]] double duration() const { return v.duration; }
    [[nodiscard]] double position() const { return v.position; }
    [[nodiscard]] QString source() const { return v.source ? toRaw(*v.source) : QString(); }
    [[nodiscard]] QString sourceLabel() const { return v.sourceLabel(); }
    [[nodiscard]] QString bundleID() const { return v.effectiveBundleID().value_or(QString()); }
    [[nodiscard]] bool canSeek() const { return v.canSeek; }
    [[nodiscard]] QUrl artworkURL() const { return v.artworkURL.value_or(QUrl()); }
};
