#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The playlist section: the stored source, whether it loads, its error and the channel count.
struct M3UEditorContent {
    Q_GADGET
    QML_VALUE_TYPE(m3uEditorContent)
    /// The stored playlist address; empty when none is.
    Q_PROPERTY(QString source MEMBER source CONSTANT FINAL)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT FINAL)
    /// The last load's failure; empty when it loaded.
    Q_PROPERTY(QString error MEMBER error CONSTANT FINAL)
    /// "12", "9 of 12 playable", or empty with no channel.
    Q_PROPERTY(QString channels MEMBER channels CONSTANT FINAL)

public:
    QString source;
    bool loading = false;
    QString error;
    QString channels;

    friend bool operator==(const M3UEditorContent &, const M3UEditorContent &) = default;
};
