#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The television section: the stored address, the connection's line and the key's state.
struct TVRemoteEditorContent {
    Q_GADGET
    QML_VALUE_TYPE(tvRemoteEditorContent)
    /// The stored address; empty for no television.
    Q_PROPERTY(QString host MEMBER host CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Empty while busy (the spinner says it) and before the first check.
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT FINAL)
    /// "green", "orange" or "".
    Q_PROPERTY(QString statusTone MEMBER statusTone CONSTANT FINAL)
    Q_PROPERTY(bool keySaved MEMBER keySaved CONSTANT FINAL)
    /// "Saved in keyring" or "Optional".
    Q_PROPERTY(QString keyPlaceholder MEMBER keyPlaceholder CONSTANT FINAL)
    /// The keyring refused the last key.
    Q_PROPERTY(bool keyFailed MEMBER keyFailed CONSTANT FINAL)
    /// The last key save's outcome: "saving", "saved", "failed" or "" before any.
    Q_PROPERTY(QString keyOutcome MEMBER keyOutcome CONSTANT FINAL)

public:
    QString host;
    bool busy = false;
    QString statusText;
    QString statusTone;
    bool keySaved = false;
    QString keyPlaceholder;
    bool keyFailed = false;
    QString keyOutcome;

    friend bool operator==(const TVRemoteEditorContent &, const TVRemoteEditorContent &) = default;
};
