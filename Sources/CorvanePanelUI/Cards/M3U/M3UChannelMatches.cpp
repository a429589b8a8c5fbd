/*
 * Filters a playlist by group and search text and presents the result as a flat list model. Each
 * setter stores its value, has refilter() run if the listing can change, and then emits its own
 * signal, so handlers of that signal see the new rows. m_rows holds positions in m_channels, not
 * channels, and data() and rowOf() look channels up through it. m_lowerNames runs parallel to
 * m_channels and is rebuilt by refilter() only when stale.
 */
#include "M3UChannelMatches.h"

namespace {

// The search field's trim: spaces of every kind and tabs, never line breaks.
bool isM3USearchSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedM3UQuery(const QString &query)
{
    // The view points into `query` and is valid only as long as that string is.
    QStringView view(query);
    while (!view.isEmpty() && isM3USearchSpace(view.front()))
        view = view.sliced(1);
    while (!view.isEmpty() && isM3USearchSpace(view.back()))
        view.chop(1);
    return view;
}

} // namespace

M3UChannelMatches::M3UChannelMatches(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<qsizetype> M3UChannelMatches::matches(const QList<M3UChannel> &channels, const QString &query,
                                            const std::optional<QString> &group, const QLocale &locale)
{
    QStringList lowerNames;
    lowerNames.reserve(channels.size());
    for (const M3UChannel &channel : channels)
        lowerNames.append(locale.toLower(channel.name));
    return filter(channels, lowerNames, query, group, locale);
}

// `lowerNames` must run parallel to `channels`, as it is indexed by channel position, and must be
// lowered in the same locale as the query.
QList<qsizetype> M3UChannelMatches::filter(const QList<M3UChannel> &channels, const QStringList &lowerNames,
                                           const QString &query, const std::optional<QString> &group,
                                           const QLocale &locale)
{
    const QStringView trimmed = trimmedM3UQuery(query);
    // A query of spaces alone gives an empty needle, which lets every name through.
    const QString needle = trimmed.isEmpty() ? QString() : locale.toLower(trimmed.toString());
    QList<qsizetype> rows;
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const M3UChannel &channel = channels.at(i);
        // Compares optionals: a channel without a group never equals a chosen one, not even the
        // group with an empty title.
        if (group && channel.group != group)
            continue;
        if (!needle.isEmpty() && !lowerNames.at(i).contains(needle))
            continue;
        rows.append(i);
    }
    return rows;
}

std::optional<M3UChannel> M3UChannelMatches::firstPlayable(const QList<M3UChannel> &channels,
                                                          const QList<qsizetype> &matches)
{
    for (const qsizetype row : matches) {
        if (channels.at(row).isPlayable())
            return channels.at(row);
    }
    return std::nullopt;
}

void M3UChannelMatches::setChannels(const QList<M3UChannel> &channels)
{
    if (m_channels == channels)
        return;
    m_channels = channels;
    // refilter() spots stale names by count and locale only, so without this a new playlist with
    // as many channels would be searched by the old names.
    m_lowerNames.clear();
    refilter();
    emit channelsChanged();
}

void M3UChannelMatches::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    refilter();
    emit queryChanged();
}

void M3UChannelMatches::setGroup(const std::optional<QString> &group)
{
    const bool grouped = group.has_value();
    // Without a group the old title stays, so setGrouped(true) can return to it.
    const QString title = group.value_or(m_groupTitle);
    if (grouped == m_grouped && title == m_groupTitle)
        return;
    const std::optional<QString> before = this->group();
    m_grouped = grouped;
    m_groupTitle = title;
    // The title alone changing while all groups are listed filters nothing.
    if (this->group() != before)
        refilter();
    emit groupChanged();
}

void M3UChannelMatches::setGrouped(bool grouped)
{
    setGroup(grouped ? std::optional(m_groupTitle) : std::nullopt);
}

void M3UChannelMatches::setGroupTitle(const QString &title)
{
    if (title == m_groupTitle)
        return;
    const std::optional<QString> before = group();
    m_groupTitle = title;
    // While all groups are listed, going from "News" to "Sport" leaves group() empty on both
    // sides: nothing is refiltered, but the title did change, so the signal still goes out.
    if (group() != before)
        refilter();
    emit groupChanged();
}

M3UChannel M3UChannelMatches::firstPlayableMatch() const
{
    return firstPlayable(m_channels, m_rows).value_or(M3UChannel());
}

int M3UChannelMatches::rowOf(const QString &id) const
{
    if (id.isEmpty())
        return -1;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_channels.at(m_rows.at(row)).id() == id)
            return int(row);
    }
    return -1;
}

void M3UChannelMatches::refilter()
{
    const QLocale locale;
    // The locale name is checked too, as names lowered under another default locale may not match
    // a query lowered under this one.
    if (m_lowerNames.size() != m_channels.size() || m_lowerNamesLocale != locale.name()) {
        m_lowerNames.clear();
        m_lowerNames.reserve(m_channels.size());
        for (const M3UChannel &channel : std::as_const(m_channels))
            m_lowerNames.append(locale.toLower(channel.name));
        m_lowerNamesLocale = locale.name();
    }
    const int before = count();
    beginResetModel();
    m_rows = filter(m_channels, m_lowerNames, m_query, group(), locale);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int M3UChannelMatches::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant M3UChannelMatches::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index, one of another model and one past the last row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const M3UChannel &channel = m_channels.at(m_rows.at(index.row()));
    switch (role) {
    case ChannelRole:
        return QVariant::fromValue(channel);
    case Qt::DisplayRole:
    case NameRole:
        return channel.name;
    case GroupRole:
        // A missing group and an empty title look alike here; ChannelRole keeps them apart.
        return channel.group.value_or(QString());
    case PlayableRole:
        return channel.isPlayable();
    case ChannelIDRole:
        return channel.id();
    default:
        return {};
    }
}

QHash<int, QByteArray> M3UChannelMatches::roleNames() const
{
    return {{ChannelRole, "channel"},
            {NameRole, "name"},
            {GroupRole, "group"},
            {PlayableRole, "playable"},
            {ChannelIDRole, "channelID"}};
}

#include "moc_M3UChannelMatches.cpp"
