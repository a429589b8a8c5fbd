#pragma once

#include "TeamMember.h"

#include <QtCore/QList>

/// The people of one developer account: active members first, then pending invitations, each
/// group by lower-cased name (code point order, no locale); equal names keep their order.
class TeamRoster
{
public:
    TeamRoster() = default;
    explicit TeamRoster(QList<TeamMember> members);

    [[nodiscard]] const QList<TeamMember> &members() const { return m_members; }
    [[nodiscard]] qsizetype activeCount() const;
    /// Active admins only: a pending invitee with an admin role does not count.
    [[nodiscard]] qsizetype adminCount() const;
    [[nodiscard]] qsizetype pendingCount() const;

    friend bool operator==(const TeamRoster &, const TeamRoster &) = default;

private:
    QList<TeamMember> m_members;
};
