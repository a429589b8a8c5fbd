/*
 * Words the outcome of a release change for the user, naming the store in each message.
 */
#include "ReleaseChange.h"

#include <QtCore/QCoreApplication>

QString ReleaseChange::sentence() const
{
    switch (outcome) {
    case Outcome::applied:
        return {};
    case Outcome::releaseChanged:
        return QCoreApplication::translate("Corvane",
                                           "The %1 release changed after you confirmed, so nothing was sent. "
                                           "Check it and try again.")
            .arg(store);
    // Leaves the switch for the closing return, which so also answers for a value outside the
    // enum.
    case Outcome::failed:
        break;
    }
    return QCoreApplication::translate("Corvane", "%1 did not take the change. The release is as it was.").arg(store);
}
