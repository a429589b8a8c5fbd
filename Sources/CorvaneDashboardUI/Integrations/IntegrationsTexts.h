#pragma once

#include "TokenIndicator.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The rules of the Integrations page's credential rows that need no state, as the QML
/// singleton `IntegrationsTexts`: what a secret field copies, the state word of a token row,
/// and the validity tests and captions of the delivery form.
class IntegrationsTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// What a secret field's copy button copies: the typed text when it is not empty (blanks
    /// count), else the stored one.
    Q_INVOKABLE [[nodiscard]] static QString copyValue(const QString &text, const QString &stored);
    /// Puts `text` on the clipboard as a secret (the user pressed Copy); nothing when empty.
    Q_INVOKABLE static void copySecret(const QString &text);

    /// The state word at the end of a token row's header for the latest check's outcome
    /// (empty while no check ran) and whether a credential is stored. A check's outcome comes
    /// before "Saved".
    Q_INVOKABLE [[nodiscard]] static TokenIndicator tokenIndicator(const QString &status, bool configured);

    /// Whether the repository field's text may be saved: empty, or "owner/repository".
    Q_INVOKABLE [[nodiscard]] static bool repositorySavable(const QString &text);
    /// The caption under the repository field.
    Q_INVOKABLE [[nodiscard]] static QString repositoryCaption(const QString &text);
    /// Whether the GitLab host field names an https server.
    Q_INVOKABLE [[nodiscard]] static bool gitLabHostValid(const QString &text);
    /// The caption under the GitLab host field.
    Q_INVOKABLE [[nodiscard]] static QString gitLabHostCaption(const QString &text);
    /// The form's header: all providers, or one.
    Q_INVOKABLE [[nodiscard]] static QString deliveryHeader(const QString &only);
    /// The closing caption of the delivery form.
    Q_INVOKABLE [[nodiscard]] static QString deliveryFootnote();
};
