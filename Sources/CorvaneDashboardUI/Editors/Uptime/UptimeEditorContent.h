#pragma once

#include "UptimeEditorSite.h"

/// The uptime section: the watched sites and whether "Check now" may run.
struct UptimeEditorContent {
    Q_GADGET
    QML_VALUE_TYPE(uptimeEditorContent)
    Q_PROPERTY(QList<UptimeEditorSite> sites MEMBER sites CONSTANT FINAL)
    /// A site is watched and no check runs.
    Q_PROPERTY(bool checkEnabled MEMBER checkEnabled CONSTANT FINAL)

public:
    QList<UptimeEditorSite> sites;
    bool checkEnabled = false;

    friend bool operator==(const UptimeEditorContent &, const UptimeEditorContent &) = default;
};
