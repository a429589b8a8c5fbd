#pragma once

#include "GitLabDetailsContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

/// The GitLab details view's texts and choices, which GitLabDetailsModel hands to the view.
class GitLabDetailsLogic
{
    Q_DECLARE_TR_FUNCTIONS(GitLabDetailsLogic)

public:
    /// "Pipelines", "Reviews", "Issues", "To-dos", in the picker's order.
    [[nodiscard]] static QStringList tabs();

    /// What the scroll area of `tab` holds; empty without a state.
    [[nodiscard]] static GitLabDetailsContent content(const DeliveryState *state, const QString &tab);
    /// A status word titled: each word's first letter upper case, the rest lower case.
    [[nodiscard]] static QString titled(const QString &status);
    /// "Duration: N seconds", N whole seconds (negative as 0); empty without a duration.
    [[nodiscard]] static QString durationText(std::optional<double> seconds);
};
