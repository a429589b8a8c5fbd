#pragma once

#include "DeliveryDetailsContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// The GitHub and Jira activity details' texts and choices for QML, as the singleton
/// `DeliveryDetailsLogic`. "github" (exactly) is GitHub; any other provider text is Jira.
class DeliveryDetailsLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// "GitHub activity" or "Jira activity".
    Q_INVOKABLE [[nodiscard]] static QString title(const QString &provider);
    /// The provider's categories in the picker's order; the first is the default.
    Q_INVOKABLE [[nodiscard]] static QStringList categories(const QString &provider);
    /// `category` when it is one of the provider's, else the provider's first.
    Q_INVOKABLE [[nodiscard]] static QString effectiveCategory(const QString &provider, const QString &category);
    /// What the scroll area holds: a prompt, the loading line or a page.
    Q_INVOKABLE [[nodiscard]] static DeliveryDetailsContent content(DeliveryState *state, const QString &provider,
                                                       const QString &category);
    /// A status as its badge shows it: "_" as spaces, each word's first letter upper case.
    [[nodiscard]] static QString badge(const QString &status);
};
