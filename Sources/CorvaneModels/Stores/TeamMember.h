#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

/// One person with access to a developer account, or invited to it.
struct TeamMember {
    QString name;
    QString email; ///< the sign-in address, also the member's identity
    QStringList roles; ///< the store's role or permission codes, in its order
    bool isAdmin = false;
    bool isPending = false; ///< an invitation not accepted yet

    [[nodiscard]] const QString &id() const { return email; }

    friend bool operator==(const TeamMember &, const TeamMember &) = default;
};
