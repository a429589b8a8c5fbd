#pragma once

#include "CorvaneModels/Business/CredentialCheck.h"
#include "CorvaneServices/Networking/NetResponse.h"
#include "CorvaneServices/Networking/NetResult.h"

namespace CredentialReply {

/// What the answer to a credential check says: accepted only for 200, refused for any other
/// answer, unreachable when none came.
[[nodiscard]] CredentialCheck checkOf(const NetResult<NetResponse> &reply);

} // namespace CredentialReply
