#include "BetaTesterInvitation.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Corvane", text);
}

QString refusal(int status)
{
    switch (status) {
    case 401:
        return tr("App Store Connect did not accept the API key. Check the key in Settings.");
    case 403:
        return tr("This API key may not manage testers. It needs the Admin or App Manager role.");
    case 404:
        return tr("App Store Connect no longer has this beta group. Refresh and pick another.");
    case 422:
        return tr("App Store Connect did not accept this address or name. Check them and try again.");
    default:
        break;
    }
    return tr("App Store Connect refused the tester (HTTP %1).").arg(status);
}

} // namespace

QString BetaTesterInvitation::sentence() const
{
    switch (outcome) {
    case Outcome::added:
        return tr("Invitation sent.");
    case Outcome::addedExisting:
        return tr("Already a tester; added to the group.");
    case Outcome::notSent:
        return tr("Could not reach App Store Connect. Check the connection and try again.");
    case Outcome::refused:
    case Outcome::groupRefused:
        return refusal(status);
    case Outcome::testerNotFound:
        return tr("This address already belongs to a tester, but App Store Connect did not find them. Try again later.");
    }
    return {};
}
