#include "TeamRoster.h"

#include <algorithm>

namespace {

/// The name as the order compares it: lower-cased without the locale, canonically composed, so
/// equivalent spellings compare equal and the rest by code point (QString compares UTF-16 units,
/// which puts characters beyond the first plane before some of it).
QList<uint> orderKey(const QString &name)
{
    return name.toLower().normalized(QString::NormalizationForm_C).toUcs4();
}

} // namespace

TeamRoster::TeamRoster(QList<TeamMember> members, bool truncated)
    : m_truncated(truncated)
{
    QList<std::pair<QList<uint>, TeamMember>> keyed;
    keyed.reserve(members.size());
    for (TeamMember &member : members)
        keyed.append({orderKey(member.name), std::move(member)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        if (a.second.isPending != b.second.isPending)
            return !a.second.isPending;
        return std::lexicographical_compare(a.first.cbegin(), a.first.cend(), b.first.cbegin(), b.first.cend());
    });
    m_members.reserve(keyed.size());
    for (auto &entry : keyed)
        m_members.append(std::move(entry.second));
}

qsizetype TeamRoster::activeCount() const
{
    return std::count_if(m_members.cbegin(), m_members.cend(), [](const TeamMember &m) { return !m.isPending; });
}

qsizetype TeamRoster::adminCount() const
{
    return std::count_if(m_members.cbegin(), m_members.cend(),
                         [](const TeamMember &m) { return m.isAdmin && !m.isPending; });
}

qsizetype TeamRoster::pendingCount() const
{
    return std::count_if(m_members.cbegin(), m_members.cend(), [](const TeamMember &m) { return m.isPending; });
}
