#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// One count tile of the ClickUp band.
struct ClickUpBandTile {
    Q_GADGET
    QML_VALUE_TYPE(clickUpBandTile)
    /// The card element that shows it: "overdueTile", "dueTodayTile" or "openTile".
    Q_PROPERTY(QString element MEMBER element CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(int count MEMBER count CONSTANT FINAL)
    /// The count as shown: a dash before the first load.
    Q_PROPERTY(QString countText MEMBER countText CONSTANT FINAL)
    /// The due bucket the task browser opens with, as its raw value; empty for any date.
    Q_PROPERTY(QString due MEMBER due CONSTANT FINAL)
    /// Red or orange while the count is above 0, else the band's accent.
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString accessible MEMBER accessible CONSTANT FINAL)

public:
    QString element;
    QString title;
    int count = 0;
    QString countText;
    QString due;
    QColor tint;
    QString accessible;

    friend bool operator==(const ClickUpBandTile &, const ClickUpBandTile &) = default;
};
