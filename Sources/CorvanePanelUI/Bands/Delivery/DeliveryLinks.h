#pragma once

#include "DeliveryLink.h"

#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneModels/Business/DeliveryCounts.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// What the links of the delivery views are made from, as the delivery state holds it.
struct DeliveryLinkInputs {
    std::optional<DeliveryCounts> counts;
    bool gitHubConfigured = false;
    bool gitLabConfigured = false;
    bool jiraConfigured = false;
    /// The GitLab base address as stored.
    QString gitLabHost;
    /// The address Jira opens.
    QString jiraURL;

    /// From the delivery state.
    template<typename State>
    [[nodiscard]] static DeliveryLinkInputs of(const State &state)
    {
        return {.counts = state.deliveryCounts(),
                .gitHubConfigured = state.deliveryGitHubTokenSaved(),
                .gitLabConfigured = state.deliveryGitLabTokenSaved(),
                .jiraConfigured = state.deliveryJiraTokenSaved(),
                .gitLabHost = state.deliveryGitLabHost(),
                .jiraURL = DeliveryFeature::deliveryJiraURLOf(state.jiraWorkspaceURL())};
    }
};

/// The shortcuts the delivery band and cards show for each provider, and their texts.
namespace DeliveryLinks {

/// The provider a stored text names: "gitlab" or "github" as they are, anything else "jira".
[[nodiscard]] QString serviceOf(const QString &provider);
/// The provider's display name: "GitLab", "GitHub" or "Jira".
[[nodiscard]] QString nameOf(const QString &service);
/// Whether the provider's credential is stored.
[[nodiscard]] bool isConfigured(const QString &service, const DeliveryLinkInputs &inputs);
/// The provider's links in display order: three for GitHub and GitLab, one for Jira.
[[nodiscard]] QList<DeliveryLink> links(const QString &service, const DeliveryLinkInputs &inputs);
/// The count in plain digits; without one "…" while a refresh runs, else "–".
[[nodiscard]] QString countText(const DeliveryLink &link, bool syncing);

} // namespace DeliveryLinks
