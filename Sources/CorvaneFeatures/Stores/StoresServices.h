#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QCoro/QCoroTask>
#include <QtCore/QSet>

#include <functional>

struct StoreClients;

/// What the stores feature is handed besides its context: the stores' clients (made on first
/// use and kept by the factory), the modules in use, and the wait for the credentials load (a
/// refresh signs in with what it cached).
struct StoresServices {
    std::function<const StoreClients &()> clients;
    std::function<QSet<ModuleID>()> enabledModules;
    std::function<QCoro::Task<void>()> awaitSecrets;
};
