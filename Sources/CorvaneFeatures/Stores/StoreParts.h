#pragma once

#include "CorvaneModels/Stores/StoreOpsState.h"

#include <QtCore/QString>

#include <functional>

class AppGalleryStore;
class AppStoreConnectStore;
class FirebaseStore;
class GooglePlayStore;
class StoresState;

/// The four store parts of the stores feature, as the store-operation cards and team access
/// reach them, with what those read across the stores.
struct StoreParts {
    AppStoreConnectStore &appStore;
    GooglePlayStore &googlePlay;
    AppGalleryStore &appGallery;
    FirebaseStore &firebase;
    StoresState &state;

    /// Whether any store lists an account.
    [[nodiscard]] bool hasAnyTeam() const;
    /// The accounts and apps every store-operation refresh reads; a run whose tag no longer
    /// matches at its end drops what it read and runs again.
    [[nodiscard]] QString selectionTag() const;
    /// Applies `edit` to the store-operations state; told only when it changed.
    void editOps(const std::function<void(StoreOpsState &)> &edit) const;
};
