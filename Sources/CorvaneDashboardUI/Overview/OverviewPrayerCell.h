#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One prayer of the Overview's prayer card.
struct OverviewPrayerCell {
    Q_GADGET
    QML_VALUE_TYPE(overviewPrayerCell)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// In the user's clock: "15:42" or "3:42 PM".
    Q_PROPERTY(QString time MEMBER time CONSTANT FINAL)
    /// The next prayer, drawn in the accent.
    Q_PROPERTY(bool next MEMBER next CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)

public:
    QString name;
    QString symbol;
    QString time;
    bool next = false;
    QString accessibleName;

    friend bool operator==(const OverviewPrayerCell &, const OverviewPrayerCell &) = default;
};

struct OverviewPrayerCellSequence {
    Q_GADGET
    QML_FOREIGN(QList<OverviewPrayerCell>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(OverviewPrayerCell)
};
