#pragma once

/// What a service said of a credential sent to it. A check that got no answer says nothing of
/// the credential, so it must not be shown as a refusal.
enum class CredentialCheck {
    accepted,    ///< the service answered 200
    refused,     ///< the service answered with any other status, or no request could be formed
    unreachable, ///< no answer came: offline, the service down, or the request timed out
};
