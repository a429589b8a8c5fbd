#pragma once

#include <QtCore/QString>

/// How adding a TestFlight tester to a beta group ended.
struct BetaTesterInvitation {
    enum class Outcome {
        added,          ///< a new tester, created in the group
        addedExisting,  ///< a tester App Store Connect already knew, put in the group
        notSent,        ///< no answer from App Store Connect
        refused,        ///< the create request was answered with `status`
        testerNotFound, ///< the address is taken, yet no tester with it could be found
        groupRefused,   ///< the known tester could not be put in the group (`status`)
    };

    Outcome outcome = Outcome::notSent;
    int status = 0; ///< the HTTP status that refused, where there was one

    [[nodiscard]] bool succeeded() const { return outcome == Outcome::added || outcome == Outcome::addedExisting; }
    /// What the add-tester sheet says.
    [[nodiscard]] QString sentence() const;

    friend bool operator==(const BetaTesterInvitation &, const BetaTesterInvitation &) = default;
};
