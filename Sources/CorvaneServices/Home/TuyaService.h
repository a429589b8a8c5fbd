#pragma once

#include "CorvaneModels/Home/TuyaDevice.h"
#include "CorvaneModels/Home/TuyaError.h"
#include "CorvaneModels/Home/TuyaScene.h"
#include "CorvaneModels/Home/TuyaSpec.h"
#include "CorvaneModels/Home/TuyaToken.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <optional>
#include <utility>

template<typename T>
using TuyaResult = Expected<T, TuyaError>;

/// The client of the smart-home cloud's OpenAPI: every request signed with the project's
/// client id and secret (and the access token where one is needed), sent to the data centre's
/// endpoint, and its answer read from the common envelope. A plain value that keeps nothing
/// between calls: the caller keeps the token. Ids from outside that would change which
/// endpoint is called (anything beyond letters, digits, "_" and "-") are refused before
/// anything is sent.
class TuyaService
{
public:
    /// `baseAddress` is the data centre's origin (TuyaRegions::baseURL, or a test server).
    TuyaService(QUrl baseAddress, QString clientID, QString secret);

    using Commands = QList<std::pair<QString, TuyaValue>>;

    /// A new access token, expiring `expire_time` seconds (held to 0…30 days) after `now()`
    /// reads once the answer came.
    [[nodiscard]] QCoro::Task<TuyaResult<TuyaToken>> token(std::function<QDateTime()> now) const;
    /// Every device of the project, at most five pages of 50.
    [[nodiscard]] QCoro::Task<TuyaResult<QList<TuyaDevice>>> devices(QString accessToken) const;
    /// True when the cloud accepted the commands.
    [[nodiscard]] QCoro::Task<bool> send(Commands commands, QString deviceID, QString accessToken) const;
    /// The device's data points; the method bears the name of the cloud endpoint it calls.
    [[nodiscard]] QCoro::Task<std::optional<TuyaSpec>> dataPoints(QString deviceID, QString accessToken) const;
    /// The enabled scenes of all the user's homes; none when the homes cannot be listed.
    [[nodiscard]] QCoro::Task<std::optional<QList<TuyaScene>>> scenes(QString uid, QString accessToken) const;
    /// True when the cloud accepted the trigger.
    [[nodiscard]] QCoro::Task<bool> triggerScene(TuyaScene scene, QString accessToken) const;

    /// The JSON object of a command request.
    [[nodiscard]] static QJsonObject commandBody(const Commands &commands);
    /// Whether `id` may go into a request path: letters, digits, "_" and "-" only.
    [[nodiscard]] static bool isSafeID(const QString &id);

    /// Sends one signed request and gives the body of a status-200 answer; none for anything
    /// else (no answer, a time-out, any other status).
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> call(QByteArray method, QString path, QMap<QString, QString> query,
                                                              std::optional<QJsonObject> body,
                                                              std::optional<QString> accessToken) const;

private:
    QUrl m_base;
    QString m_clientID;
    QString m_secret;
};
