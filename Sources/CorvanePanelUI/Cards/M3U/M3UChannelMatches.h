#pragma once

#include "CorvaneModels/Media/M3UChannel.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The channels the channel list shows: the playlist filtered by a group and a search text,
/// in playlist order, as a list model for the list view. The filter runs again whenever the
/// playlist, the text or the group changes.
class M3UChannelMatches : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The whole playlist.
    Q_PROPERTY(QList<M3UChannel> channels READ channels WRITE setChannels NOTIFY channelsChanged FINAL)
    /// The search text as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    /// Only the channels of one group are listed; all groups' otherwise.
    Q_PROPERTY(bool grouped READ grouped WRITE setGrouped NOTIFY groupChanged FINAL)
    /// That group's title, kept while all groups are listed (an empty title is a group too).
    Q_PROPERTY(QString groupTitle READ groupTitle WRITE setGroupTitle NOTIFY groupChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role { ChannelRole = Qt::UserRole + 1, NameRole, GroupRole, PlayableRole, ChannelIDRole };

    explicit M3UChannelMatches(QObject *parent = nullptr);

    /// Positions in `channels` of the channels to list: with `group`, only channels of exactly
    /// that group; with a search text (trimmed of spaces and tabs), only channels whose name
    /// contains it, both lower-cased in `locale`. Playlist order, no cap.
    [[nodiscard]] static QList<qsizetype> matches(const QList<M3UChannel> &channels, const QString &query,
                                                  const std::optional<QString> &group,
                                                  const QLocale &locale = QLocale());
    /// The first playable channel among `matches` of `channels`, for Return in the search field.
    [[nodiscard]] static std::optional<M3UChannel> firstPlayable(const QList<M3UChannel> &channels,
                                                                const QList<qsizetype> &matches);

    [[nodiscard]] const QList<M3UChannel> &channels() const { return m_channels; }
    void setChannels(const QList<M3UChannel> &channels);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    /// The group listed; none for all groups.
    [[nodiscard]] std::optional<QString> group() const { return m_grouped ? std::optional(m_groupTitle) : std::nullopt; }
    void setGroup(const std::optional<QString> &group);
    [[nodiscard]] bool grouped() const { return m_grouped; }
    void setGrouped(bool grouped);
    [[nodiscard]] QString groupTitle() const { return m_groupTitle; }
    void setGroupTitle(const QString &title);
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    /// The first playable match; a channel with nothing set (not playable) when none is.
    Q_INVOKABLE [[nodiscard]] M3UChannel firstPlayableMatch() const;
    /// The row of the channel with `id`, or -1 when it is not listed or `id` is empty.
    Q_INVOKABLE [[nodiscard]] int rowOf(const QString &id) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void channelsChanged();
    void queryChanged();
    void groupChanged();
    void countChanged();

private:
    /// `matches` over names lowered once per playlist: a keystroke only lowers the query.
    [[nodiscard]] static QList<qsizetype> filter(const QList<M3UChannel> &channels, const QStringList &lowerNames,
                                                 const QString &query, const std::optional<QString> &group,
                                                 const QLocale &locale);
    void refilter();

    QList<M3UChannel> m_channels;
    QStringList m_lowerNames;
    QString m_lowerNamesLocale;
    QString m_query;
    bool m_grouped = false;
    QString m_groupTitle;
    QList<qsizetype> m_rows;
};
