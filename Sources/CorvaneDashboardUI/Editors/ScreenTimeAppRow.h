#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One tracked application of the screen-time section: its name, its time ("2h 5m") and the
/// seconds its usage bar measures.
struct ScreenTimeAppRow {
    Q_GADGET
    QML_VALUE_TYPE(screenTimeAppRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString time MEMBER time CONSTANT FINAL)
    Q_PROPERTY(double seconds MEMBER seconds CONSTANT FINAL)

public:
    QString name;
    QString time;
    double seconds = 0;

    friend bool operator==(const ScreenTimeAppRow &, const ScreenTimeAppRow &) = default;
};

struct ScreenTimeAppRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<ScreenTimeAppRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(ScreenTimeAppRow)
};
