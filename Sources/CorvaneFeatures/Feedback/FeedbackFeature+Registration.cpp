/*
 * Makes the feedback feature with a callback that asks the services for the endpoint at each call.
 */
#include "CorvaneFeatures/Feedback/FeedbackFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

FeedbackFeature *FeedbackFeature::make(FeatureBuild<FeedbackFeature> &build)
{
    AppServices &services = build.services();
    return new FeedbackFeature(build.context(), [&services] { return services.feedbackEndpoint(); }, build.owner());
}
