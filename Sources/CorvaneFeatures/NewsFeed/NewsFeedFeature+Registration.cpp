/*
 * Connects the news feed feature to its services and names the two passes that reload the feed.
 */
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

NewsFeedFeature *NewsFeedFeature::make(FeatureBuild<NewsFeedFeature> &build)
{
    // The feed reader is made on the first load.
    AppServices &services = build.services();
    // The lambda keeps a reference to the services, so they must outlive the feature.
    return new NewsFeedFeature(build.context(), [&services]() -> RSSService & { return services.rssService(); }, build.owner());
}

FeatureRefresh NewsFeedFeature::refreshes()
{
    const auto refresh = [this] { refreshRSS(); };
    return FeatureRefresh{.passes = {
        PassStep::now(RefreshPass::module, 0, {ModuleID::rss}, refresh),
        PassStep::now(RefreshPass::all, 90, {ModuleID::rss}, refresh),
    }};
}
