#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtQml/qqml.h>

/// One preset chip of the keep-awake card: its short title ("1h"), its spoken name and its
/// period in seconds, handed to `startKeepAwake` as it is.
struct KeepAwakePreset {
    Q_GADGET
    QML_VALUE_TYPE(keepAwakePreset)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// Seconds as a number; undefined for "until turned off", which `startKeepAwake` reads as
    /// a period without end.
    Q_PROPERTY(QVariant seconds MEMBER seconds CONSTANT FINAL)

public:
    QString title;
    QString name;
    QVariant seconds;

    friend bool operator==(const KeepAwakePreset &, const KeepAwakePreset &) = default;
};

struct KeepAwakePresetSequence {
    Q_GADGET
    QML_FOREIGN(QList<KeepAwakePreset>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(KeepAwakePreset)
};
