#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One slider of the Studio's layout sub-page: the settings key it writes, where its value
/// stands in the figures' values, its title and spoken name, its range, and whether its
/// read-out carries a sign.
struct NotchGeometrySliderRow {
    Q_GADGET
    QML_VALUE_TYPE(notchGeometrySliderRow)
    Q_PROPERTY(QString key MEMBER key CONSTANT FINAL)
    Q_PROPERTY(int index MEMBER index CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)
    Q_PROPERTY(double from MEMBER from CONSTANT FINAL)
    Q_PROPERTY(double to MEMBER to CONSTANT FINAL)
    Q_PROPERTY(bool isSigned MEMBER isSigned CONSTANT FINAL)

public:
    QString key;
    int index = 0;
    QString title;
    QString accessibleName;
    double from = 0;
    double to = 0;
    bool isSigned = false;

    friend bool operator==(const NotchGeometrySliderRow &, const NotchGeometrySliderRow &) = default;
};

struct NotchGeometrySliderRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<NotchGeometrySliderRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(NotchGeometrySliderRow)
};
