#pragma once

#include <QtCore/QObject>

/// Records voice memos. GUI thread.
class AudioRecorderService : public QObject
{
    Q_OBJECT

public:
    ~AudioRecorderService() override = default;

Q_SIGNALS:
    /// On each tick of the meter while recording: the level from 0 to 1 and the seconds
    /// recorded so far.
    void tick(double level, double elapsed);
    /// A recording was stopped (recorder and meter already stopped).
    void finished();

protected:
    explicit AudioRecorderService(QObject *parent = nullptr) : QObject(parent) { }
};
