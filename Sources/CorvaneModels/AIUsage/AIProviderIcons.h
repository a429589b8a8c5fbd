#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// Where the assistants' logos come from: a public favicon service asked for each provider's
/// own web domain.
struct AIProviderIcons {
    /// The favicon service; asked with "?domain=<domain>&sz=128".
    QUrl faviconService = QUrl(QStringLiteral("https://www.google.com/s2/favicons"));
    /// Web domain of each known provider, by provider name.
    QHash<QString, QString> domains = standardDomains();

    [[nodiscard]] static QHash<QString, QString> standardDomains();

    friend bool operator==(const AIProviderIcons &, const AIProviderIcons &) = default;
};
