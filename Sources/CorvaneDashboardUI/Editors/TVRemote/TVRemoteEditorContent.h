#pragma once

#include "TVRemoteKeyOutcome.h"
#include "TVRemoteStatusTone.h"

#include <QtCore/QMetaType>
#include <QtCore/QObject>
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
    /// A TVRemoteStatusTone::Tone; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int statusTone READ qmlStatusTone CONSTANT FINAL)
    Q_PROPERTY(bool keySaved MEMBER keySaved CONSTANT FINAL)
    /// "Saved in keyring" or "Optional".
    Q_PROPERTY(QString keyPlaceholder MEMBER keyPlaceholder CONSTANT FINAL)
    /// The keyring refused the last key.
    Q_PROPERTY(bool keyFailed MEMBER keyFailed CONSTANT FINAL)
    /// A TVRemoteKeyOutcome::Outcome; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int keyOutcome READ qmlKeyOutcome CONSTANT FINAL)

public:
    QString host;
    bool busy = false;
    QString statusText;
    TVRemoteStatusTone::Tone statusTone = TVRemoteStatusTone::Quiet;
    bool keySaved = false;
    QString keyPlaceholder;
    bool keyFailed = false;
    TVRemoteKeyOutcome::Outcome keyOutcome = TVRemoteKeyOutcome::None;

    [[nodiscard]] int qmlStatusTone() const { return statusTone; }
    [[nodiscard]] int qmlKeyOutcome() const { return keyOutcome; }

    friend bool operator==(const TVRemoteEditorContent &, const TVRemoteEditorContent &) = default;
};
