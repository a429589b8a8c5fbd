#pragma once

#include "TuyaDevice.h"
#include "TuyaRegion.h"
#include "TuyaScene.h"
#include "TuyaSpec.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The smart-home state the model keeps: the devices and what was loaded for them, the
/// sentence shown with them, the data centre, the pins and the commands in flight.
struct TuyaState {
    Q_GADGET
    QML_VALUE_TYPE(tuyaState)
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    Q_PROPERTY(bool stale MEMBER stale CONSTANT FINAL)
    /// The last successful listing; invalid before one.
    Q_PROPERTY(QDateTime updatedAt READ qmlUpdatedAt CONSTANT FINAL)

    [[nodiscard]] QDateTime qmlUpdatedAt() const { return updatedAt.value_or(QDateTime()); }

public:
    QList<TuyaDevice> devices;            ///< as last listed, in the cloud's order
    QHash<QString, TuyaSpec> specs;       ///< by device id, as loaded so far
    std::optional<QList<TuyaScene>> scenes; ///< absent until loaded once
    QString status;                       ///< the sentence shown with the devices
    bool busy = false;                    ///< a connect's token request or a refresh runs
    bool connected = false;               ///< the credentials were accepted and are stored
    std::optional<QDateTime> updatedAt;   ///< the last successful listing
    bool stale = false;                   ///< the devices shown are left from an earlier listing
    TuyaRegion region = TuyaRegion::singapore;
    QList<QString> pinned;                ///< device ids the notch shows, in the user's order
    /// Device id to the number of its commands in flight; a device is pending while any is.
    QMap<QString, int> pending;
    std::optional<QString> runningScene;  ///< the scene being run

    [[nodiscard]] bool isPending(const QString &deviceID) const { return pending.value(deviceID) > 0; }
    /// The devices of the notch: the pinned ones in pin order (ids matching no device left
    /// out), or with no pins every device, those with a switch first and online before offline.
    [[nodiscard]] QList<TuyaDevice> notchDevices() const;

    friend bool operator==(const TuyaState &, const TuyaState &) = default;
};
