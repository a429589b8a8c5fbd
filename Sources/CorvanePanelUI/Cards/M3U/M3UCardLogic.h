#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// Texts of the M3U card that need more than a binding.
class M3UCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The letter on a channel badge without a logo: the name's first user-perceived
    /// character upper-cased, "▶" without a channel, nothing for an empty name.
    Q_INVOKABLE [[nodiscard]] static QString badgeInitial(bool hasChannel, const QString &name);
    /// The search field's placeholder, counting every channel of the playlist.
    Q_INVOKABLE [[nodiscard]] static QString searchPlaceholder(int channelCount);
    /// The group picker's row of `group`: 0 ("All groups") without a group or for one not in
    /// `groups`, else its place in `groups` plus one.
    Q_INVOKABLE [[nodiscard]] static int groupPickerIndex(const QStringList &groups, const QVariant &group);
};
