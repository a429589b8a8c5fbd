#include "M3UChannelMatches.h"

#include "CorvaneModels/Qml/QmlValue.h"

namespace {

// The search field's trim: spaces of every kind and tabs, never line breaks.
bool isM3USearchSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedM3UQuery(const QString &query)
{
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

QList<qsizetype> M3UChannelMatches::filter(const QList<M3UChannel> &channels, const QStringList &lowerNames,
                                           const QString &query, const std::optional<QString> &group,
                                           const QLocale &locale)
{
    const QStringView trimmed = trimmedM3UQuery(query);
    const QString needle = trimmed.isEmpty() ? QString() : locale.toLower(trimmed.toString());
    QList<qsizetype> rows;
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const M3UChannel &channel = channels.at(i);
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
    m_lowerNames.clear();
    refilter();
    emit channelsChanged();
}

void M3UChannelMatches::setQmlChannels(const QVariant &channels)
{
    if (channels.metaType() == QMetaType::fromType<QList<M3UChannel>>()) {
        setChannels(channels.value<QList<M3UChannel>>());
        return;
    }
    // An array from QML: its entries are channels; anything else is skipped.
    QList<M3UChannel> list;
    const QVariantList entries = channels.toList();
    list.reserve(entries.size());
    for (const QVariant &entry : entries) {
        if (entry.metaType() == QMetaType::fromType<M3UChannel>())
            list.append(entry.value<M3UChannel>());
    }
    setChannels(list);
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
    if (m_group == group)
        return;
    m_group = group;
    refilter();
    emit groupChanged();
}

QVariant M3UChannelMatches::qmlGroup() const
{
    return QmlValue::toQml(m_group);
}

void M3UChannelMatches::setQmlGroup(const QVariant &group)
{
    if (!group.isValid() || group.isNull())
        setGroup(std::nullopt);
    else
        setGroup(group.toString());
}

QVariant M3UChannelMatches::firstPlayableMatch() const
{
    return QmlValue::toQml(firstPlayable(m_channels, m_rows));
}

int M3UChannelMatches::rowOf(const QVariant &id) const
{
    if (!id.isValid() || id.isNull())
        return -1;
    const QString wanted = id.toString();
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_channels.at(m_rows.at(row)).id() == wanted)
            return int(row);
    }
    return -1;
}

void M3UChannelMatches::refilter()
{
    const QLocale locale;
    if (m_lowerNames.size() != m_channels.size() || m_lowerNamesLocale != locale.name()) {
        m_lowerNames.clear();
        m_lowerNames.reserve(m_channels.size());
        for (const M3UChannel &channel : std::as_const(m_channels))
            m_lowerNames.append(locale.toLower(channel.name));
        m_lowerNamesLocale = locale.name();
    }
    const int before = count();
    beginResetModel();
    m_rows = filter(m_channels, m_lowerNames, m_query, m_group, locale);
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
        return QmlValue::toQml(channel.group);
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
