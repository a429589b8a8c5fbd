#pragma once

#include "TVApp.h"
#include "TVStatus.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The state of the TV remote card. Each optional field reaches QML as its value (empty, zero
/// or invalid when absent) beside a `has…` flag.
struct TVRemoteState {
    Q_GADGET
    QML_VALUE_TYPE(tvRemoteState)
    Q_PROPERTY(QString host MEMBER host CONSTANT FINAL)
    Q_PROPERTY(TVStatus status READ statusOrDefault CONSTANT FINAL)
    Q_PROPERTY(bool hasStatus READ hasStatus CONSTANT FINAL)
    Q_PROPERTY(QString modelName READ modelNameOrEmpty CONSTANT FINAL)
    Q_PROPERTY(bool hasModelName READ hasModelName CONSTANT FINAL)
    Q_PROPERTY(QList<TVApp> apps MEMBER apps CONSTANT FINAL)
    /// The names of the remote keys the television gave a code for ("Up", "Return"…), sorted.
    Q_PROPERTY(QStringList keyNames READ keyNames CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    Q_PROPERTY(QString error READ errorOrEmpty CONSTANT FINAL)
    Q_PROPERTY(bool hasError READ hasError CONSTANT FINAL)
    Q_PROPERTY(QDateTime updatedAt READ updatedAtOrInvalid CONSTANT FINAL)
    Q_PROPERTY(bool hasUpdatedAt READ hasUpdatedAt CONSTANT FINAL)

public:
    QString host; ///< the television's address, perhaps with ":port"; empty when none is stored
    std::optional<TVStatus> status; ///< the last state read
    std::optional<QString> modelName;
    QList<TVApp> apps; ///< in the television's order
    QMap<QString, QString> keys; ///< remote key name to IRCC code
    bool busy = false; ///< a refresh runs
    std::optional<QString> error; ///< the sentence of the last failure
    std::optional<QDateTime> updatedAt; ///< the last successful refresh

    [[nodiscard]] TVStatus statusOrDefault() const { return status.value_or(TVStatus()); }
    [[nodiscard]] bool hasStatus() const { return status.has_value(); }
    [[nodiscard]] QString modelNameOrEmpty() const { return modelName.value_or(QString()); }
    [[nodiscard]] bool hasModelName() const { return modelName.has_value(); }
    [[nodiscard]] QStringList keyNames() const { return keys.keys(); }
    [[nodiscard]] QString errorOrEmpty() const { return error.value_or(QString()); }
    [[nodiscard]] bool hasError() const { return error.has_value(); }
    [[nodiscard]] QDateTime updatedAtOrInvalid() const { return updatedAt.value_or(QDateTime()); }
    [[nodiscard]] bool hasUpdatedAt() const { return updatedAt.has_value(); }

    friend bool operator==(const TVRemoteState &, const TVRemoteState &) = default;
};
