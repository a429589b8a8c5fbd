/*
 * Implements the remote's interface by handing each call to a BraviaService built from that call's
 * own address and key, so the object holds no state and its calls need no order among themselves.
 * Arguments arrive by value because each method is a coroutine that must own them while it waits.
 */
#pragma once

#include "TVRemoteService.h"

/// The TV remote's television on the local network, through BraviaService's IP control.
class BraviaTVRemoteService final : public TVRemoteService
{
public:
    QCoro::Task<BraviaResult<TVStatus>> status(QString host, QString key) override;
    QCoro::Task<BraviaResult<std::optional<QString>>> modelName(QString host, QString key) override;
    QCoro::Task<BraviaResult<QMap<QString, QString>>> remoteKeys(QString host, QString key) override;
    QCoro::Task<BraviaResult<QList<TVApp>>> apps(QString host, QString key) override;
    QCoro::Task<std::optional<BraviaError>> setPower(QString host, QString key, bool on) override;
    QCoro::Task<std::optional<BraviaError>> stepVolume(QString host, QString key, bool up) override;
    QCoro::Task<std::optional<BraviaError>> setMute(QString host, QString key, bool muted) override;
    QCoro::Task<std::optional<BraviaError>> launch(QString host, QString key, TVApp app) override;
    QCoro::Task<std::optional<BraviaError>> send(QString host, QString key, QString irccCode) override;
};
