#pragma once

#include "DeliveryDetailsContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

/// The GitHub and Jira activity details' texts and choices, which DeliveryDetailsModel hands
/// to the view. "github" (exactly) is GitHub; any other provider text is Jira.
class DeliveryDetailsLogic
{
    Q_DECLARE_TR_FUNCTIONS(DeliveryDetailsLogic)

public:
    /// "GitHub activity" or "Jira activity".
    [[nodiscard]] static QString title(const QString &provider);
    /// The provider's categories in the picker's order; the first is the default.
    [[nodiscard]] static QStringList categories(const QString &provider);
    /// `category` when it is one of the provider's, else the provider's first.
    [[nodiscard]] static QString effectiveCategory(const QString &provider, const QString &category);
    /// What the scroll area holds: a prompt, the loading line or a page; empty without a state.
    [[nodiscard]] static DeliveryDetailsContent content(const DeliveryState *state, const QString &provider,
                                                        const QString &category);
    /// A status as its badge shows it: "_" as spaces, each word's first letter upper case.
    [[nodiscard]] static QString badge(const QString &status);
};
