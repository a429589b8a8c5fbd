/*
 * Turns the reason a speed test step failed into one localized sentence. description() chooses by
 * kind and hands a network failure to networkSentence(), which chooses again by the web client's
 * own error kind. Neither switch has a default: the cases that merely break get the sentence after
 * the switch, so a value outside the enumerators still yields text.
 */
#include "SpeedTestError.h"

#include "CorvanePlatform/Localization/Localization.h"

namespace {

/// The sentences the system gives its own transfer failures, which the test passes on.
QString networkSentence(const NetError &error)
{
    switch (error.kind) {
    case NetError::Kind::timedOut:
        return localized(CORVANE_TR_NOOP("The request timed out."));
    case NetError::Kind::undecodable:
        return localized(CORVANE_TR_NOOP("The data couldn't be read because it isn't in the correct format."));
    case NetError::Kind::tooLarge:
        return localized(CORVANE_TR_NOOP("The server's answer was too large."));
    case NetError::Kind::cancelled:
        return localized(CORVANE_TR_NOOP("The speed test was stopped."));
    case NetError::Kind::transport:
    case NetError::Kind::httpStatus:
        // An HTTP status error reads the same as a transport failure; the sentence doesn't show
        // the status.
        break;
    }
    return localized(CORVANE_TR_NOOP("Could not connect to the server."));
}

} // namespace

QString SpeedTestError::description() const
{
    switch (kind) {
    case Kind::locateFailed:
        return localized(CORVANE_TR_NOOP("Could not reach M-Lab's server locator."));
    case Kind::timedOut:
        return localized(CORVANE_TR_NOOP("Speed test timed out \u2014 the server stopped responding."));
    case Kind::connectionFailed:
        return localized(CORVANE_TR_NOOP("Could not connect to the speed test server."));
    case Kind::network:
        // Without `net`, a default-constructed NetError chooses the sentence, so a missing detail
        // never dereferences an empty optional.
        return networkSentence(net.value_or(NetError{}));
    case Kind::cancelled:
        break;
    }
    return localized(CORVANE_TR_NOOP("The speed test was stopped."));
}
