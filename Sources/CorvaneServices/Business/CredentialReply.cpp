/*
 * Sorts the outcome of a credential check request by whether the server answered at all: an
 * undecodable or oversized body still proves an answer, so it counts as refused, while transport
 * errors, timeouts and cancellation count as unreachable.
 */
#include "CredentialReply.h"

namespace CredentialReply {

CredentialCheck checkOf(const NetResult<NetResponse> &reply)
{
    if (reply)
        return reply->statusCode == 200 ? CredentialCheck::accepted : CredentialCheck::refused;
    switch (reply.error().kind) {
    case NetError::Kind::transport:
    case NetError::Kind::timedOut:
    case NetError::Kind::cancelled:
        return CredentialCheck::unreachable;
    case NetError::Kind::httpStatus:
    case NetError::Kind::undecodable:
    case NetError::Kind::tooLarge:
        return CredentialCheck::refused;
    }
    return CredentialCheck::refused;
}

} // namespace CredentialReply
