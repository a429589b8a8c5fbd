#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One preset chip of the keep-awake card: its short title ("1h"), its spoken name and its
/// period, handed to `startKeepAwake`.
struct KeepAwakePreset {
    Q_GADGET
    QML_VALUE_TYPE(keepAwakePreset)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// The period in seconds; 0 for "until turned off".
    Q_PROPERTY(double seconds MEMBER seconds CONSTANT FINAL)
    /// Until turned off: a period without end.
    Q_PROPERTY(bool endless MEMBER endless CONSTANT FINAL)

public:
    QString title;
    QString name;
    double seconds = 0;
    bool endless = false;

    friend bool operator==(const KeepAwakePreset &, const KeepAwakePreset &) = default;
};

struct KeepAwakePresetSequence {
    Q_GADGET
    QML_FOREIGN(QList<KeepAwakePreset>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(KeepAwakePreset)
};
