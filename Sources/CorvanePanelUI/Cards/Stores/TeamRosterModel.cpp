/*
 * Lists the App Store and Google Play team members as rows, narrowed by store, filter and search
 * text. The setters store a choice and signal it; rows(), sectionCount() and emptyKind() then each
 * build their answer anew through currentSections(), so they agree for the same state and choices.
 * The narrowing itself is in sections(), which takes all it needs as arguments.
 */
#include "TeamRosterModel.h"

#include "CorvaneServices/Stores/AccessRoleLabel.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

TeamRosterModel::TeamRosterModel(QObject *parent)
    : FollowingViewModel(parent)
{
}

void TeamRosterModel::setState(StoresState *state)
{
    if (follow(m_state.slot(), state))
        emit stateChanged();
}

// The reverse of chooseStore(): the numbers must match the order of its array. A store that is
// neither of the two counts as 0, the entry for both.
int TeamRosterModel::storeIndex() const
{
    if (m_store == u"appStore"_s)
        return 1;
    return m_store == u"googlePlay"_s ? 2 : 0;
}

void TeamRosterModel::chooseStore(int index)
{
    static const QString stores[] = {QString(), u"appStore"_s, u"googlePlay"_s};
    // An index outside 0 to 2 is ignored and the present choice stays.
    if (index >= 0 && index < 3)
        setStore(stores[index]);
}

void TeamRosterModel::setStore(const QString &store)
{
    if (store == m_store)
        return;
    // Stored before either signal, so a handler that reads the model back sees the new choice.
    m_store = store;
    emit storeChanged();
    emit changed();
}

void TeamRosterModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    emit changed();
}

void TeamRosterModel::setFilter(const QString &filter)
{
    // An unknown key such as "owners" is refused without a signal, and the present filter stays.
    if (filter == m_filter || !filterFromRaw(filter))
        return;
    m_filter = filter;
    emit filterChanged();
    emit changed();
}

// The match is exact and case-sensitive, so "Admins" gives nothing. The keys must stay the same as
// those in filterChoices().
std::optional<TeamRosterModel::Filter> TeamRosterModel::filterFromRaw(const QString &raw)
{
    if (raw == u"all"_s)
        return Filter::all;
    if (raw == u"admins"_s)
        return Filter::admins;
    if (raw == u"pending"_s)
        return Filter::pending;
    return std::nullopt;
}

QString TeamRosterModel::trimmedQuery(const QString &query)
{
    qsizetype first = 0;
    qsizetype last = query.size();
    // Only spaces and tabs at the ends are cut: " ann lee " becomes "ann lee". For a query of
    // blanks alone, `first` runs up to `last` and the result is empty.
    const auto blank = [](QChar character) { return character == u' ' || character == u'\t'; };
    while (first < last && blank(query.at(first)))
        ++first;
    while (last > first && blank(query.at(last - 1)))
        --last;
    return query.mid(first, last - first);
}

QString TeamRosterModel::rolesText(const QStringList &roles)
{
    QStringList words;
    words.reserve(roles.size());
    for (const QString &role : roles)
        words.append(AccessRoleLabel::label(role));
    return words.join(u", "_s);
}

// Gives one section per store that has a roster and is not excluded by `store`, App Store first. A
// member must pass both the filter and the search, and keeps the roster's order.
QList<TeamRosterModel::Section> TeamRosterModel::sections(const std::optional<TeamRoster> &appStore,
                                                          const std::optional<TeamRoster> &googlePlay,
                                                          std::optional<StoreKind> store, Filter filter,
                                                          const QString &query)
{
    const QString needle = trimmedQuery(query);
    const auto found = [&](const TeamMember &member) {
        // A query of blanks alone is no search, so it hides nobody.
        if (needle.isEmpty())
            return true;
        if (member.name.contains(needle, Qt::CaseInsensitive) || member.email.contains(needle, Qt::CaseInsensitive))
            return true;
        // Readable labels only: the raw codes' "CAN_" and "_GLOBAL" match nothing.
        return std::any_of(member.roles.cbegin(), member.roles.cend(), [&](const QString &role) {
            return AccessRoleLabel::label(role).contains(needle, Qt::CaseInsensitive);
        });
    };
    const auto kept = [&](const TeamMember &member) {
        switch (filter) {
        case Filter::all:
            return true;
        case Filter::admins:
            return member.isAdmin;
        case Filter::pending:
            return member.isPending;
        }
        // Reached only by a value outside the enumerators, which hides nobody.
        return true;
    };
    QList<Section> made;
    // Pointers spare copying the rosters; they refer to the parameters and are valid only during
    // this call.
    const std::pair<StoreKind, const std::optional<TeamRoster> *> candidates[] = {
        {StoreKind::appStore, &appStore},
        {StoreKind::googlePlay, &googlePlay},
    };
    for (const auto &[kind, roster] : candidates) {
        if (!roster->has_value() || (store && *store != kind))
            continue;
        Section section{kind, {}};
        for (const TeamMember &member : (*roster)->members()) {
            if (kept(member) && found(member))
                section.members.append(member);
        }
        // Added even when nobody matched, so a section in the result does not mean there are
        // members to show.
        made.append(section);
    }
    return made;
}

QList<TeamRosterModel::Section> TeamRosterModel::currentSections() const
{
    const StoresState *state = m_state.get();
    if (!state)
        return {};
    const StoreOpsState &ops = state->storeOps();
    // A stored filter that cannot be read counts as no filter.
    return sections(ops.ascRoster, ops.playRoster, fromRaw<StoreKind>(m_store),
                    filterFromRaw(m_filter).value_or(Filter::all), m_query);
}

QList<TeamRosterFilterChoice> TeamRosterModel::filterChoices()
{
    return {{u"all"_s, tr("All")}, {u"admins"_s, tr("Admins")}, {u"pending"_s, tr("Pending")}};
}

QList<TeamRosterRow> TeamRosterModel::rows() const
{
    QList<TeamRosterRow> list;
    for (const Section &section : currentSections()) {
        for (const TeamMember &member : section.members) {
            const QString roles = rolesText(member.roles);
            QStringList spoken{member.name, member.email, roles};
            // Empty parts are dropped before joining, so a member without an email is read as
            // "Ann, Admin" and not "Ann, , Admin".
            spoken.removeAll(QString());
            list.append({.store = toRaw(section.store),
                         .name = member.name,
                         .email = member.email,
                         .showsEmail = member.email != member.name,
                         .roles = roles,
                         .isAdmin = member.isAdmin,
                         .isPending = member.isPending,
                         .accessibleName = spoken.join(u", ")});
        }
    }
    return list;
}

// Looks at the rosters and not at the chosen store, so the picker stays in place after one store
// is picked.
bool TeamRosterModel::showsStorePicker() const
{
    const StoresState *state = m_state.get();
    return state && state->storeOps().ascRoster && state->storeOps().playRoster;
}

TeamRosterModel::Empty TeamRosterModel::emptyKind() const
{
    const QList<Section> shown = currentSections();
    // Tests the members, since sections can be present but empty.
    if (std::any_of(shown.cbegin(), shown.cend(), [](const Section &section) { return !section.members.isEmpty(); }))
        return Empty::None;
    // A search text takes precedence: with both a filter and a query set, the empty list is put
    // down to the search.
    return trimmedQuery(m_query).isEmpty() ? Empty::Filter : Empty::Search;
}

// Counts what is left after the filter and the search, not the whole team; a store that is not
// shown gives 0.
int TeamRosterModel::sectionCount(const QString &store) const
{
    for (const Section &section : currentSections()) {
        if (toRaw(section.store) == store)
            return int(section.members.size());
    }
    return 0;
}

// A key that names no store gives an empty text, as in storeSymbol().
QString TeamRosterModel::storeLabel(const QString &store)
{
    const std::optional<StoreKind> kind = fromRaw<StoreKind>(store);
    return kind ? label(*kind) : QString();
}

QString TeamRosterModel::storeSymbol(const QString &store)
{
    const std::optional<StoreKind> kind = fromRaw<StoreKind>(store);
    return kind ? symbol(*kind) : QString();
}

void TeamRosterModel::copyEmail(const QString &email)
{
    // The clipboard belongs to the application object, so a QGuiApplication must exist by the time
    // this is called.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(email);
}

#include "moc_TeamRosterModel.cpp"
