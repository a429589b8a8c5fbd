#pragma once

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// What the GitLab project picker shows: whether projects can be loaded, the loaded list's menu
/// or the caption that stands in for a list not loaded, and the last error.
struct GitLabProjectPickerContent {
    Q_GADGET
    QML_VALUE_TYPE(gitLabProjectPickerContent)
    Q_PROPERTY(bool canLoad MEMBER canLoad CONSTANT FINAL)
    Q_PROPERTY(bool loaded MEMBER loaded CONSTANT FINAL)
    /// A loaded list without projects.
    Q_PROPERTY(bool empty MEMBER empty CONSTANT FINAL)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT FINAL)
    Q_PROPERTY(QString error MEMBER error CONSTANT FINAL)
    /// The menu's entries: "Choose a project", the followed project while the loaded list lacks
    /// it, then the loaded projects in their order; each project's value is its identifier.
    Q_PROPERTY(QList<SettingsChoice> options MEMBER options CONSTANT FINAL)

public:
    bool canLoad = false;
    bool loaded = false;
    bool empty = false;
    QString caption;
    QString error;
    QList<SettingsChoice> options;

    friend bool operator==(const GitLabProjectPickerContent &, const GitLabProjectPickerContent &) = default;
};
