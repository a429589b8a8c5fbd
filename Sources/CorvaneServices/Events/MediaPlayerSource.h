#pragma once

#include <QtCore/QObject>

/// Reports media players appearing, quitting or changing their playback or track.
class MediaPlayerSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

Q_SIGNALS:
    void playersChanged();
};
