#pragma once

#include "PlayerBackend.h"

/// A desktop without media players: nothing is present and commands go nowhere.
class NullPlayerBackend final : public PlayerBackend
{
public:
    [[nodiscard]] QList<PlayerState> players() const override { return {}; }
    [[nodiscard]] QCoro::Task<PositionReading> position(QString) override { co_return PositionReading{}; }
    QCoro::Task<void> transport(QString, Transport) override { co_return; }
    QCoro::Task<void> setPosition(QString, QString, qint64) override { co_return; }
    QCoro::Task<void> seek(QString, qint64) override { co_return; }
};
