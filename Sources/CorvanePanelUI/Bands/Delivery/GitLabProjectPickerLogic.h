#pragma once

#include "CorvaneCore/State/Features/GitLabProjectPickerState.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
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

    /// { canLoad, loaded, empty, caption, error, options: [{ value, label }] }: the menu's
    /// entries are "Choose a project", the followed project while the loaded list lacks it,
    /// then the loaded projects in their order; the caption stands in for a list not loaded.
    Q_INVOKABLE [[nodiscard]] static QVariantMap content(GitLabProjectPickerState *state);
};
