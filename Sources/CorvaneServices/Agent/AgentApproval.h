#pragma once

#include "AgentCall.h"

#include "CorvanePlatform/Json/JsonValue.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUuid>

/// An action waiting for the user's consent. `summary` and `target` come from the classifier
/// and the window the model read: show them as plain text.
struct AgentApproval {
    Q_GADGET
    Q_PROPERTY(QString id READ idText CONSTANT FINAL)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT FINAL)
    Q_PROPERTY(QString target MEMBER target CONSTANT FINAL)
    Q_PROPERTY(QString callName READ callName CONSTANT FINAL)
    Q_PROPERTY(QString callArguments READ callArguments CONSTANT FINAL)
    Q_PROPERTY(QString program MEMBER program CONSTANT FINAL)

public:
    QUuid id;
    AgentCall call; ///< as the model proposed it
    QString summary;
    QString target;
    /// The command line a "launch_app" call would run (its desktop entry's Exec=), empty for
    /// other calls or when no entry has the identifier.
    QString program;

    [[nodiscard]] QString callName() const { return call.name; }
    /// The call's arguments as compact JSON.
    [[nodiscard]] QString callArguments() const { return QString::fromUtf8(Json::compactText(call.arguments).value_or(QByteArrayLiteral("null"))); }

    /// The id as views pass it back: without braces.
    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const AgentApproval &, const AgentApproval &) = default;
};
