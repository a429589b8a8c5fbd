#pragma once

#include "CorvaneServices/Media/MediaKey.h"

#include <QtCore/QObject>

/// Where media-key presses come from. On the desktop the keys already reach the players
/// directly (each player's MPRIS interface), so taking them here as well would act twice:
/// this source registers nothing and never tells a press. Tests emit pressed() themselves.
class MediaKeySource : public QObject
{
    Q_OBJECT

public:
    explicit MediaKeySource(QObject *parent = nullptr);
    ~MediaKeySource() override;

    /// Starts telling presses; the desktop's source takes no key.
    virtual void listen();

Q_SIGNALS:
    void pressed(MediaKey key);
};
