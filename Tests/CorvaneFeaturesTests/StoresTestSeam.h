#pragma once

#include "CorvaneFeatures/Stores/AppStoreConnectStore.h"

/// What the tests reach inside the stores feature's parts, each of which names it its friend;
/// the application reaches none of it.
struct StoresTestSeam {
    /// Writes the App Store Connect list and selection as a change of them does.
    static void persistAccounts(AppStoreConnectStore &part) { part.persistAccounts(); }
};
