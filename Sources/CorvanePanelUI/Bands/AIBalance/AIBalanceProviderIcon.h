#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

/// An installed AI provider as the band's installed tile shows it.
struct AIBalanceProviderIcon {
    Q_GADGET
    QML_VALUE_TYPE(aiBalanceProviderIcon)
    Q_PROPERTY(QString provider MEMBER provider CONSTANT FINAL)
    /// The provider's symbol, drawn while its icon is missing.
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The provider's icon; empty for none.
    Q_PROPERTY(QUrl iconURL MEMBER iconURL CONSTANT FINAL)

public:
    QString provider;
    QString symbol;
    QUrl iconURL;

    friend bool operator==(const AIBalanceProviderIcon &, const AIBalanceProviderIcon &) = default;
};
