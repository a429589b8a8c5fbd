#pragma once

#include "DevToolsModeChoice.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The developer tools band's converters and clipboard for QML, as the singleton
/// `DevToolsBandLogic`; a mode is named by its raw value ("timestamp", "uuid", "json", "base64").
class DevToolsBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Every mode in picker order.
    Q_PROPERTY(QList<DevToolsModeChoice> modes READ modes CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<DevToolsModeChoice> modes() const;
    /// What the input shows while empty in `mode`.
    Q_INVOKABLE [[nodiscard]] static QString placeholder(const QString &mode);
    /// The result of `mode` for `draft` at `now`, passed unchanged to the converter.
    Q_INVOKABLE [[nodiscard]] static QString run(const QString &mode, const QString &draft, const QDateTime &now);
    /// Whether `mode` makes its result itself (UUID) rather than converting the input.
    Q_INVOKABLE [[nodiscard]] static bool generates(const QString &mode);
    /// Whether `output` is an error text, shown orange with a warning symbol.
    Q_INVOKABLE [[nodiscard]] static bool isWarning(const QString &output);
    Q_INVOKABLE [[nodiscard]] static QString makeUUID();
    /// The clipboard's plain text; empty when it holds none.
    Q_INVOKABLE [[nodiscard]] static QString pasteText();
    /// Clears the clipboard and writes `text`; nothing for an empty text.
    Q_INVOKABLE static void copy(const QString &text);
};
