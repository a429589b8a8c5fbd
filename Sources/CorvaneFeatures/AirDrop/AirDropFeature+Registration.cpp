/*
 * Builds the AirDrop feature with the image converter's modal file panel as its chooser.
 */
#include "CorvaneFeatures/AirDrop/AirDropFeature.h"

#include "CorvaneServices/Tools/ImageConverterService.h"

AirDropFeature *AirDropFeature::make(FeatureBuild<AirDropFeature> &build)
{
    return new AirDropFeature(build.context(), &ImageConverterService::presentModal, build.owner());
}
