#include "GeocodingError.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneServices/Networking/NetError.h"

namespace GeocodingErrors {

GeocodingError from(const NetError &error)
{
    switch (error.kind) {
    case NetError::Kind::transport:
    case NetError::Kind::timedOut:
    case NetError::Kind::cancelled:
        return GeocodingError::unreachable;
    case NetError::Kind::httpStatus:
        return GeocodingError::refused;
    case NetError::Kind::undecodable:
    case NetError::Kind::tooLarge:
        break;
    }
    return GeocodingError::unreadable;
}

QString sentence(GeocodingError error)
{
    switch (error) {
    case GeocodingError::unreachable:
        return localized(CORVANE_TR_NOOP("The place-name service could not be reached."));
    case GeocodingError::refused:
        return localized(CORVANE_TR_NOOP("The place-name service refused the request."));
    case GeocodingError::unreadable:
        break;
    }
    return localized(CORVANE_TR_NOOP("The place-name service sent a reply that could not be read."));
}

} // namespace GeocodingErrors
