/*
 * Reads the accounts and selections of all four stores together, and passes changes to the shared
 * store-operations state through one copy, edit and write-back.
 */
#include "CorvaneFeatures/Stores/StoreParts.h"

#include "CorvaneFeatures/Stores/AppGalleryStore.h"
#include "CorvaneFeatures/Stores/AppStoreConnectStore.h"
#include "CorvaneFeatures/Stores/FirebaseStore.h"
#include "CorvaneFeatures/Stores/GooglePlayStore.h"
#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneFeatures/Stores/StoresState.h"

bool StoreParts::hasAnyTeam() const
{
    return !state.ascAccounts().isEmpty() || !state.gpAccounts().isEmpty() || !state.hwAccounts().isEmpty()
        || !state.fbAccounts().isEmpty();
}

// Each choice has a fixed place between the '|' signs and an absent one leaves its place empty, so
// the same identifier under another store gives a different tag.
QString StoreParts::selectionTag() const
{
    const auto id = [](const std::optional<QUuid> &value) {
        return value ? StoreAccountFlows::identifierText(*value) : QString();
    };
    const auto account = [](const auto &selected) {
        return selected ? StoreAccountFlows::identifierText(selected->id) : QString();
    };
    const StoreOpsState &ops = state.storeOps();
    return QStringList{account(appStore.selectedAccount()), state.selectedASCAppID().value_or(QString()),
                       account(googlePlay.selectedAccount()), state.selectedGPAppID().value_or(QString()),
                       account(appGallery.selectedAccount()), state.selectedHWAppID().value_or(QString()),
                       account(firebase.selectedAccount()), state.selectedFBAppID().value_or(QString()),
                       id(ops.accessASCAccountID), id(ops.accessGPAccountID), ops.playDeveloperID,
                       appGallery.reviewCountries()}
        .join(u'|');
}

void StoreParts::editOps(const std::function<void(StoreOpsState &)> &edit) const
{
    // The edit works on a copy that replaces the whole state afterwards, so a nested editOps()
    // inside `edit` would be overwritten by the outer write.
    StoreOpsState next = state.storeOps();
    edit(next);
    state.setStoreOps(next);
}
