#pragma once

#include "M3UChannel.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The state of the M3U player card.
struct M3UState {
    Q_GADGET
    QML_VALUE_TYPE(m3uState)
    Q_PROPERTY(QString source MEMBER source CONSTANT FINAL)
    Q_PROPERTY(QList<M3UChannel> channels MEMBER channels CONSTANT FINAL)
    Q_PROPERTY(bool playing MEMBER playing CONSTANT FINAL)
    Q_PROPERTY(bool buffering MEMBER buffering CONSTANT FINAL)
    Q_PROPERTY(bool hasVideo MEMBER hasVideo CONSTANT FINAL)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT FINAL)
    Q_PROPERTY(bool hasError READ hasError CONSTANT FINAL)
    /// The message to show; empty without one.
    Q_PROPERTY(QString errorMessage READ errorMessage CONSTANT FINAL)
    Q_PROPERTY(bool hasCurrent READ hasCurrent CONSTANT FINAL)
    /// The current channel; an empty channel without one.
    Q_PROPERTY(M3UChannel currentChannel READ currentChannel CONSTANT FINAL)
    /// The current channel's identifier; empty without one.
    Q_PROPERTY(QString currentChannelID READ currentChannelID CONSTANT FINAL)
    Q_PROPERTY(QList<M3UChannel> playable READ playable CONSTANT FINAL)
    Q_PROPERTY(QStringList groups READ groups CONSTANT FINAL)

    [[nodiscard]] bool hasError() const { return error.has_value(); }
    [[nodiscard]] QString errorMessage() const { return error.value_or(QString()); }
    [[nodiscard]] bool hasCurrent() const { return current().has_value(); }
    [[nodiscard]] M3UChannel currentChannel() const { return current().value_or(M3UChannel()); }
    [[nodiscard]] QString currentChannelID() const { return currentID.value_or(QString()); }

public:
    QString source; ///< the playlist's address or file, as trimmed by the model
    QList<M3UChannel> channels; ///< file order; duplicates and unplayable entries included
    std::optional<QString> currentID; ///< the current channel's identifier
    bool playing = false; ///< the player has been told to play
    bool buffering = false; ///< the player waits for data
    bool hasVideo = false; ///< the current item has a picture
    bool loading = false; ///< a playlist load runs
    std::optional<QString> error; ///< the message to show

    /// The first channel whose id is `currentID`.
    [[nodiscard]] std::optional<M3UChannel> current() const;
    /// The playable channels, in list order.
    [[nodiscard]] QList<M3UChannel> playable() const;
    /// The distinct group titles, ordered by Unicode code point after canonical composition:
    /// case-sensitive and the same in every locale. Each title is given as its first channel
    /// writes it; an empty title is a group of its own.
    [[nodiscard]] QStringList groups() const;

    friend bool operator==(const M3UState &, const M3UState &) = default;
};
