#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The texts of the coding-assistant hook settings, worked out from the hook centre's values,
/// and the clipboard write of a snippet, as the singleton `AgentHookSettingsTexts` for QML; the
/// status line's rules, on the server error the state holds, for AgentHookSettingsModel.
class AgentHookSettingsTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AgentHookSettingsTexts(QObject *parent = nullptr);

    /// What the hooks are for, above everything else.
    Q_INVOKABLE [[nodiscard]] static QString note();
    /// What the token protects and what it does not, under the token row.
    Q_INVOKABLE [[nodiscard]] static QString tokenNote();
    /// The error itself, else "Listening on " and `socket`: the line follows the error alone.
    [[nodiscard]] static QString statusText(const std::optional<QString> &serverError, const QString &socket);
    [[nodiscard]] static QString statusSymbol(const std::optional<QString> &serverError);
    /// How any other tool posts to the server at `endpoint` through `socket`.
    Q_INVOKABLE [[nodiscard]] static QString genericHint(const QString &endpoint, const QString &socket);
    /// The background of a snippet's text.
    Q_INVOKABLE [[nodiscard]] static QColor snippetFill(bool dark);
    /// Puts a snippet on the clipboard as plain text, whole; it carries the token, so clipboard
    /// histories are asked to leave it out.
    Q_INVOKABLE static void copySnippet(const QString &text);
};
