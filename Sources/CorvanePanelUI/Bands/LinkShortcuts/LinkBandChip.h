#pragma once

#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One group chip of the link band: "All" (an empty id) or a group with its link count.
struct LinkBandChip {
    Q_GADGET
    QML_VALUE_TYPE(linkBandChip)
    /// The group's id as the band selects it; empty for "All".
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// Whether it is the group in effect.
    Q_PROPERTY(bool prominent MEMBER prominent CONSTANT FINAL)

public:
    QString id;
    QString title;
    bool prominent = false;

    friend bool operator==(const LinkBandChip &, const LinkBandChip &) = default;
};
