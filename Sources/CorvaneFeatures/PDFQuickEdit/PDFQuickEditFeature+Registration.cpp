/*
 * Builds the PDF feature with a modal file chooser and a notification service looked up at each
 * call, and answers the quit question with the check for unsaved edits.
 */
#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

PDFQuickEditFeature *PDFQuickEditFeature::make(FeatureBuild<PDFQuickEditFeature> &build)
{
    AppServices &services = build.services();
    return new PDFQuickEditFeature(build.context(), PDFQuickEditServices::engine(
        &ImageConverterService::presentModal, [&services]() -> DesktopNotifications & { return services.notifications(); }),
        build.owner());
}

bool PDFQuickEditFeature::holdsQuit()
{
    return holdQuitForPdfEdits();
}
#include "moc_PDFShownPage.cpp"
