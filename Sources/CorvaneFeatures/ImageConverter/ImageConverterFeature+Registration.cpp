/*
 * Builds the image converter on the application's services and gives it the build's owner as
 * parent. desktopFiles() is asked for only when a file is revealed, not during construction.
 */
#include "CorvaneFeatures/ImageConverter/ImageConverterFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

ImageConverterFeature *ImageConverterFeature::make(FeatureBuild<ImageConverterFeature> &build)
{
    AppServices &services = build.services();
    return new ImageConverterFeature(build.context(), ImageConverterServices::system(
        &ImageConverterService::presentModal, [&services](const QUrl &file) { services.desktopFiles().reveal(file); }),
        build.owner());
}
