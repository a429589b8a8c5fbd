#pragma once

#include "ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QSet>

/// The user's module order and the set of modules enabled in it, as stored under
/// "moduleOrder" and "enabledModules".
struct ModuleSelection {
    QList<ModuleID> order;
    QSet<ModuleID> enabled;

    friend bool operator==(const ModuleSelection &, const ModuleSelection &) = default;
};
