#pragma once

#include "GitLabProjectPickerContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The GitLab project picker's texts and choices for QML, as the singleton
/// `GitLabProjectPickerLogic`.
class GitLabProjectPickerLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The picker's texts and menu for the state; empty without one.
    Q_INVOKABLE [[nodiscard]] static GitLabProjectPickerContent content(DeliveryState *state);
};
