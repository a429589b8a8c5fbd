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
    /// The whole playlist: the model's list of channels, or an array of them.
    Q_PROPERTY(QVariant channels READ qmlChannels WRITE setQmlChannels NOTIFY channelsChanged FINAL)
    /// The search text as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    /// The selected group title; undefined or null for all groups (an empty text is a group).
    Q_PROPERTY(QVariant group READ qmlGroup WRITE setQmlGroup NOTIFY groupChanged FINAL)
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
    [[nodiscard]] QVariant qmlChannels() const { return QVariant::fromValue(m_channels); }
    void setQmlChannels(const QVariant &channels);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] std::optional<QString> group() const { return m_group; }
    void setGroup(const std::optional<QString> &group);
    [[nodiscard]] QVariant qmlGroup() const;
    void setQmlGroup(const QVariant &group);
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    /// The first playable match, or undefined when none is playable.
    Q_INVOKABLE [[nodiscard]] QVariant firstPlayableMatch() const;
    /// The row of the channel with `id`, or -1 when it is not listed.
    Q_INVOKABLE [[nodiscard]] int rowOf(const QVariant &id) const;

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
    std::optional<QString> m_group;
    QList<qsizetype> m_rows;
};
