#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

// After the Qt headers: moc cannot read the standard headers that Field.h opens with.
#include "CorvanePlatform/Json/Field.h"

#include <tuple>

/// One entry of the clipboard history, newest first in its list. Stored by the history store
/// as an element of a JSON array.
struct ClipboardClip {
    Q_GADGET
    QML_VALUE_TYPE(clipboardClip)
    Q_PROPERTY(QString id READ qmlID CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QDateTime copiedAt MEMBER copiedAt CONSTANT FINAL)

    [[nodiscard]] QString qmlID() const { return QmlValue::toQml(id); }

public:
    QUuid id = QUuid::createUuid();
    /// At most maxLength characters.
    QString text;
    QDateTime copiedAt = QDateTime::currentDateTimeUtc();

    /// The longest text a clip holds, in user-perceived characters.
    static constexpr qsizetype maxLength = 4000;

    /// Whether the trimmed text is an address with the scheme "http" or "https", written in
    /// lower case.
    [[nodiscard]] bool isLink() const;

    /// A new clip of `text` (cut to maxLength) first, then the clips of `list` whose text
    /// differs, cut to `limit`; the list unchanged when `text` is only white space.
    [[nodiscard]] static QList<ClipboardClip> adding(const QString &text, const QList<ClipboardClip> &list,
                                                     qsizetype limit,
                                                     const QDateTime &now = QDateTime::currentDateTimeUtc());
    /// False when any of the clipboard's formats marks its content as secret, concealed,
    /// transient or generated.
    [[nodiscard]] static bool shouldRecord(const QStringList &types);
    /// The formats that keep a copy out of the history.
    [[nodiscard]] static QStringList doNotRecordTypes();

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &ClipboardClip::id), Json::field("text", &ClipboardClip::text),
                          Json::field("copiedAt", &ClipboardClip::copiedAt)};
    }

    friend bool operator==(const ClipboardClip &, const ClipboardClip &) = default;
};
