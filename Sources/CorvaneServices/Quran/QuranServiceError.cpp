#include "QuranServiceError.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneServices/Networking/NetError.h"

namespace QuranServiceErrors {

QuranServiceError from(const NetError &error)
{
    switch (error.kind) {
    case NetError::Kind::transport:
    case NetError::Kind::cancelled:
        return QuranServiceError::noConnection;
    case NetError::Kind::timedOut:
        return QuranServiceError::timedOut;
    // This service's error replies never read as the expected reply, so a refused status is
    // an unreadable reply, as it would be without the status check.
    case NetError::Kind::httpStatus:
    case NetError::Kind::undecodable:
    case NetError::Kind::tooLarge:
        break;
    }
    return QuranServiceError::unreadable;
}

QString sentence(QuranServiceError error)
{
    switch (error) {
    case QuranServiceError::badAddress:
        return localized(CORVANE_TR_NOOP("The Quran service address is not valid."));
    case QuranServiceError::noConnection:
        return localized(CORVANE_TR_NOOP("The Quran service could not be reached."));
    case QuranServiceError::timedOut:
        return localized(CORVANE_TR_NOOP("The Quran service took too long to answer."));
    case QuranServiceError::unreadable:
        break;
    }
    return localized(CORVANE_TR_NOOP("The Quran service sent a reply that could not be read."));
}

} // namespace QuranServiceErrors
