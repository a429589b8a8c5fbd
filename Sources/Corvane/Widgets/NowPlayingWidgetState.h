#pragma once

#include "DesktopWidgetState.h"

#include "CorvaneModels/Widget/WidgetSnapshot.h"

#include <QtCore/QUrl>

#include <optional>

/// The now-playing widget: the published track, or nothing playing.
class NowPlayingWidgetState : public DesktopWidgetState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasTrack MEMBER m_hasTrack NOTIFY trackChanged FINAL)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY trackChanged FINAL)
    Q_PROPERTY(QString artist MEMBER m_artist NOTIFY trackChanged FINAL)
    Q_PROPERTY(QString source MEMBER m_source NOTIFY trackChanged FINAL)
    Q_PROPERTY(bool isPlaying MEMBER m_isPlaying NOTIFY trackChanged FINAL)
    /// The artwork file to draw, or empty for the music symbol.
    Q_PROPERTY(QUrl artwork MEMBER m_artwork NOTIFY trackChanged FINAL)
    /// The symbol of the middle control: pause while playing, else play.
    Q_PROPERTY(QString toggleSymbol READ toggleSymbol NOTIFY trackChanged FINAL)

public:
    using DesktopWidgetState::DesktopWidgetState;

    /// Shows `track` (or nothing playing), with the artwork of `directory` when the track
    /// announces it and the file holds an image.
    void show(const std::optional<WidgetSnapshot::Track> &track, const QString &directory);

    [[nodiscard]] QString toggleSymbol() const;

signals:
    void trackChanged();

private:
    bool m_hasTrack = false;
    QString m_title;
    QString m_artist;
    QString m_source;
    bool m_isPlaying = false;
    QUrl m_artwork;
};
