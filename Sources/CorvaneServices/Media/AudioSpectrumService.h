#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

/// The animated levels of the compact wave. GUI thread.
class AudioSpectrumService : public QObject
{
    Q_OBJECT

public:
    ~AudioSpectrumService() override = default;

    /// True lets the animated levels run, false stops them.
    virtual void setPlaying(bool playing) = 0;
    /// Starts the band animation; returns at once.
    virtual void start() = 0;
    /// One pulse of the levels, for a track change.
    virtual void pulse() = 0;

Q_SIGNALS:
    /// The current band levels, on each tick of the animation.
    void bands(const QList<double> &levels);

protected:
    explicit AudioSpectrumService(QObject *parent = nullptr) : QObject(parent) { }
};
