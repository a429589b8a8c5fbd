#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One choice of a ClickUp task browser filter: the value it filters by (empty for all) and
/// its label.
struct ClickUpFilterOption {
    Q_GADGET
    QML_VALUE_TYPE(clickUpFilterOption)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    QString value;
    QString label;

    friend bool operator==(const ClickUpFilterOption &, const ClickUpFilterOption &) = default;
};
