#include "FirebaseError.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneServices/Networking/NetError.h"

CORVANE_LOGGING_CATEGORY(lcIdentity, "Identity")

namespace FirebaseErrors {

FirebaseError from(const NetError &error)
{
    switch (error.kind) {
    case NetError::Kind::transport:
    case NetError::Kind::timedOut:
    case NetError::Kind::cancelled:
        return FirebaseError::unreachable;
    case NetError::Kind::httpStatus:
        return FirebaseError::refused;
    case NetError::Kind::undecodable:
    case NetError::Kind::tooLarge:
        break;
    }
    return FirebaseError::badReply;
}

QString sentence(FirebaseError error)
{
    switch (error) {
    case FirebaseError::unreachable:
        return localized(CORVANE_TR_NOOP("The update service could not be reached."));
    case FirebaseError::refused:
        return localized(CORVANE_TR_NOOP("The update service refused the request."));
    case FirebaseError::badReply:
        break;
    }
    return localized(CORVANE_TR_NOOP("The update service sent a reply that could not be read."));
}

} // namespace FirebaseErrors
