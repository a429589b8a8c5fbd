#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The texts and shortcut addresses of the delivery and workflows sections of the module
/// editor, as the singleton `DeliveryEditorTexts` for QML.
class DeliveryEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The service a delivery module follows.
    enum Provider {
        GitHub,
        GitLab,
        Jira,
    };
    Q_ENUM(Provider)

    explicit DeliveryEditorTexts(QObject *parent = nullptr);

    /// The provider the module editor names for a delivery section ("github", "gitlab",
    /// "jira"); GitHub for any other name.
    Q_INVOKABLE [[nodiscard]] static DeliveryEditorTexts::Provider provider(const QString &name);
    /// The section's one line for the provider ("github", "gitlab", "jira").
    Q_INVOKABLE [[nodiscard]] static QString explanation(const QString &provider);
    /// A page of the GitHub web site ("/pulls"); no setting changes it.
    Q_INVOKABLE [[nodiscard]] static QString gitHubPage(const QString &path);
    /// The GitLab server's address with `path` appended as text, so a self-managed server
    /// opens its own pages.
    Q_INVOKABLE [[nodiscard]] static QString gitLabPage(const QString &host, const QString &path);
};
