#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// Texts of the M3U card that need more than a binding.
class M3UCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// What the card's body shows: a spinner while the first playlist loads, the prompt to
    /// add one, or the player.
    enum class Face { Loading, Prompt, Player };
    Q_ENUM(Face)

    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static M3UCardLogic::Face face(bool hasChannels, bool loading)
    {
        return hasChannels ? Face::Player : loading ? Face::Loading : Face::Prompt;
    }

    /// The letter on a channel badge without a logo: the name's first user-perceived
    /// character upper-cased, "▶" without a channel, nothing for an empty name.
    Q_INVOKABLE [[nodiscard]] static QString badgeInitial(bool hasChannel, const QString &name);
    /// The search field's placeholder, counting every channel of the playlist.
    Q_INVOKABLE [[nodiscard]] static QString searchPlaceholder(int channelCount);
    /// The group picker's row of the group listed: 0 ("All groups") when not `grouped` or for a
    /// `title` not in `groups`, else its place in `groups` plus one.
    Q_INVOKABLE [[nodiscard]] static int groupPickerIndex(const QStringList &groups, bool grouped, const QString &title);
    /// The group picker's entries: "All groups", then each of `groups`.
    Q_INVOKABLE [[nodiscard]] static QStringList groupChoices(const QStringList &groups);
};
