#pragma once

#include "PlayerState.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <optional>

/// The media players of the desktop as the media service sees them: their mirrored state, a
/// read of the one value players do not announce (the position), and their commands.
/// GUI thread. Commands report nothing: the next read shows their effect.
class PlayerBackend : public QObject
{
    Q_OBJECT

public:
    ~PlayerBackend() override;

    /// Transport commands without arguments.
    enum class Transport { playPause, next, previous };

    /// What reading a player's position gave.
    struct PositionReading {
        /// The player answered. False when it is gone or gave no answer in time.
        bool reached = false;
        /// None when the answer was no number (or there was none).
        std::optional<double> microseconds;

        friend bool operator==(const PositionReading &, const PositionReading &) = default;
    };

    /// Every player present now, as last announced.
    [[nodiscard]] virtual QList<PlayerState> players() const = 0;
    /// The player's position, read now from the player.
    [[nodiscard]] virtual QCoro::Task<PositionReading> position(QString busName) = 0;
    virtual QCoro::Task<void> transport(QString busName, Transport command) = 0;
    /// Moves to `microseconds` within the track `trackId` (an object path).
    virtual QCoro::Task<void> setPosition(QString busName, QString trackId, qint64 microseconds) = 0;
    /// Moves by `offsetMicroseconds` from where the player is.
    virtual QCoro::Task<void> seek(QString busName, qint64 offsetMicroseconds) = 0;

Q_SIGNALS:
    /// Players appeared, went, or announced new state; once per burst of announcements.
    void changed();

protected:
    explicit PlayerBackend(QObject *parent = nullptr);
};
