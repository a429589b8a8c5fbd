#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One segment of the developer tools band's picker: the mode's raw value ("timestamp"), its
/// title ("Epoch") and the input's placeholder in that mode.
struct DevToolsModeChoice {
    Q_GADGET
    QML_VALUE_TYPE(devToolsModeChoice)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString placeholder MEMBER placeholder CONSTANT FINAL)

public:
    QString value;
    QString title;
    QString placeholder;

    friend bool operator==(const DevToolsModeChoice &, const DevToolsModeChoice &) = default;
};

struct DevToolsModeChoiceSequence {
    Q_GADGET
    QML_FOREIGN(QList<DevToolsModeChoice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DevToolsModeChoice)
};
