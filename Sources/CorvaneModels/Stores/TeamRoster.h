#pragma once

#include "TeamMember.h"

#include <QtCore/QList>

/// The people of one developer account: active members first, then pending invitations, each
/// group by lower-cased name (code point order, no locale); equal names keep their order.
class TeamRoster
{
public:
    TeamRoster() = default;
    /// `truncated`: the store had more people than were read, so the counts are lower bounds.
    explicit TeamRoster(QList<TeamMember> members, bool truncated = false);

    [[nodiscard]] const QList<TeamMember> &members() const { return m_members; }
    [[nodiscard]] qsizetype activeCount() const;
    /// Active admins only: a pending invitee with an admin role does not count.
    [[nodiscard]] qsizetype adminCount() const;
    [[nodiscard]] qsizetype pendingCount() const;
    [[nodiscard]] bool truncated() const { return m_truncated; }

    friend bool operator==(const TeamRoster &, const TeamRoster &) = default;

private:
    QList<TeamMember> m_members;
    bool m_truncated = false;
};
