#pragma once

#include "CorvaneModels/Business/CredentialCheck.h"

#include <QtCore/QString>

/// The words a credential form shows for its token's check, the same for every service.
namespace CredentialCheckWords {

/// While the check runs.
[[nodiscard]] QString checking();
/// Once the token is removed: there is nothing to check.
[[nodiscard]] QString notConnected();
/// When the keyring refused the credential: nothing was saved.
[[nodiscard]] QString notSaved();
/// The outcome of a finished check: "Connected", "Invalid", or, when the service could not be
/// reached, that it could not be checked, which says nothing of the token.
[[nodiscard]] QString outcome(CredentialCheck check);

} // namespace CredentialCheckWords
