#pragma once

#include "BraviaError.h"
#include "CorvaneModels/Home/TVApp.h"
#include "CorvaneModels/Home/TVStatus.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

/// The television the TV remote talks to: every call names the address it goes to and the
/// pre-shared key it carries (empty for none), so nothing is kept between calls.
/// BraviaTVRemoteService in the application; tests hand in their own.
class TVRemoteService
{
public:
    virtual ~TVRemoteService() = default;

    /// The power state and, while on, the volume.
    virtual QCoro::Task<BraviaResult<TVStatus>> status(QString host, QString key) = 0;
    virtual QCoro::Task<BraviaResult<std::optional<QString>>> modelName(QString host, QString key) = 0;
    /// Remote key name to IRCC code.
    virtual QCoro::Task<BraviaResult<QMap<QString, QString>>> remoteKeys(QString host, QString key) = 0;
    virtual QCoro::Task<BraviaResult<QList<TVApp>>> apps(QString host, QString key) = 0;

    // Commands: none when the television accepted them.
    virtual QCoro::Task<std::optional<BraviaError>> setPower(QString host, QString key, bool on) = 0;
    virtual QCoro::Task<std::optional<BraviaError>> stepVolume(QString host, QString key, bool up) = 0;
    virtual QCoro::Task<std::optional<BraviaError>> setMute(QString host, QString key, bool muted) = 0;
    virtual QCoro::Task<std::optional<BraviaError>> launch(QString host, QString key, TVApp app) = 0;
    /// Sends one IR code.
    virtual QCoro::Task<std::optional<BraviaError>> send(QString host, QString key, QString irccCode) = 0;
};
