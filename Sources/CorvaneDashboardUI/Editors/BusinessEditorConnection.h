#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The connection of a token-connected module (revenue, deploys, ad spend, smart home) as its
/// editor section shows it: the token field or "Disconnect", the status and the refresh.
struct BusinessEditorConnection {
    Q_GADGET
    QML_VALUE_TYPE(businessEditorConnection)
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    /// Connecting or refreshing.
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// The model's status line; empty when it has none.
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    /// Connected and not busy.
    Q_PROPERTY(bool refreshEnabled MEMBER refreshEnabled CONSTANT FINAL)

public:
    bool connected = false;
    bool busy = false;
    QString status;
    bool refreshEnabled = false;

    friend bool operator==(const BusinessEditorConnection &, const BusinessEditorConnection &) = default;
};
