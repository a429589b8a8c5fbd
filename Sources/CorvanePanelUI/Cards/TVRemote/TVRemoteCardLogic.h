#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the TV remote card shows for the feature's TVRemoteState (handed over as it is), as the
/// singleton `TVRemoteCardLogic`: the one content state, the header, the layout and the texts
/// of the volume button.
class TVRemoteCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// "setup" without an address, "message" with an error and no status yet, "connecting"
    /// with neither, "remote" while the television is on, else "off".
    Q_INVOKABLE [[nodiscard]] static QString content(const QVariant &state);
    /// The model name upper-cased, or "TV".
    Q_INVOKABLE [[nodiscard]] static QString title(const QVariant &state);
    /// The header's power button is shown only once a status is known.
    Q_INVOKABLE [[nodiscard]] static bool showsPower(const QVariant &state);
    Q_INVOKABLE [[nodiscard]] static bool isOn(const QVariant &state);
    /// "Turn TV off" or "Turn TV on".
    Q_INVOKABLE [[nodiscard]] static QString powerLabel(const QVariant &state);
    /// Only the volume row below 96 points of height or 150 of width.
    Q_INVOKABLE [[nodiscard]] static bool isCompact(double width, double height);
    /// Whether the television reported a code for the key of raw value `key` ("Up", "Return"…).
    Q_INVOKABLE [[nodiscard]] static bool hasKey(const QVariant &state, const QString &key);
    Q_INVOKABLE [[nodiscard]] static bool isMuted(const QVariant &state);
    /// The volume as plain digits, or an en dash without one.
    Q_INVOKABLE [[nodiscard]] static QString volumeText(const QVariant &state);
    /// "Volume 21", or empty without a volume.
    Q_INVOKABLE [[nodiscard]] static QString volumeValue(const QVariant &state);
    /// "Unmute TV" while muted, else "Mute TV".
    Q_INVOKABLE [[nodiscard]] static QString muteLabel(const QVariant &state);
    /// The error sentence, or empty.
    Q_INVOKABLE [[nodiscard]] static QString error(const QVariant &state);
};
