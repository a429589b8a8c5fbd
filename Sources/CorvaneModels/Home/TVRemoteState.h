#pragma once

#include "TVApp.h"
#include "TVStatus.h"
#include "CorvaneModels/Qml/QmlValue.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The state of the TV remote card.
struct TVRemoteState {
    Q_GADGET
    QML_VALUE_TYPE(tvRemoteState)
    Q_PROPERTY(QString host MEMBER host CONSTANT FINAL)
    Q_PROPERTY(QVariant status READ qmlStatus CONSTANT FINAL)
    Q_PROPERTY(QVariant modelName READ qmlModelName CONSTANT FINAL)
    Q_PROPERTY(QList<TVApp> apps MEMBER apps CONSTANT FINAL)
    Q_PROPERTY(QVariantMap keys READ qmlKeys CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    Q_PROPERTY(QVariant error READ qmlError CONSTANT FINAL)
    Q_PROPERTY(QVariant updatedAt READ qmlUpdatedAt CONSTANT FINAL)

    [[nodiscard]] QVariant qmlStatus() const { return QmlValue::toQml(status); }
    [[nodiscard]] QVariant qmlModelName() const { return QmlValue::toQml(modelName); }
    [[nodiscard]] QVariantMap qmlKeys() const { return QmlValue::toQml(keys); }
    [[nodiscard]] QVariant qmlError() const { return QmlValue::toQml(error); }
    [[nodiscard]] QVariant qmlUpdatedAt() const { return QmlValue::toQml(updatedAt); }

public:
    QString host; ///< the television's address, perhaps with ":port"; empty when none is stored
    std::optional<TVStatus> status; ///< the last state read
    std::optional<QString> modelName;
    QList<TVApp> apps; ///< in the television's order
    QMap<QString, QString> keys; ///< remote key name to IRCC code
    bool busy = false; ///< a refresh runs
    std::optional<QString> error; ///< the sentence of the last failure
    std::optional<QDateTime> updatedAt; ///< the last successful refresh

    friend bool operator==(const TVRemoteState &, const TVRemoteState &) = default;
};
