#include "CorvaneFeatures/Delivery/DeliveryFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

DeliveryFeature *DeliveryFeature::make(FeatureBuild<DeliveryFeature> &build)
{
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    return new DeliveryFeature(build.context(), DeliveryServices{
        .client = build.services().deliveryService(),
        .enabledModules = [&catalogue] { return catalogue.state()->enabledModules(); },
    }, build.owner());
}

void DeliveryFeature::applyStoredSecrets()
{
    applyStoredCredentials();
}

FeatureRefresh DeliveryFeature::refreshes()
{
    const auto refresh = [this] { refreshDelivery(); };
    return FeatureRefresh{
        .passes = {
            PassStep::now(RefreshPass::module, 0, {ModuleID::workflows, ModuleID::github, ModuleID::gitlab, ModuleID::jira},
                          refresh),
            PassStep::now(RefreshPass::credentialsLoaded, 0, {}, refresh),
        },
        .moduleLoop = {{
            .name = QLatin1StringView("delivery"),
            .order = 90,
            .fetches = true,
            // No age of its own: each period of the loop while a card shows it.
            .due = [this](std::optional<double>) { return isDeliveryVisible() ? LoopDue::periodic() : LoopDue::never(); },
            .run = PassStep::now(RefreshPass::module, 0, {}, refresh).run,
        }},
    };
}
