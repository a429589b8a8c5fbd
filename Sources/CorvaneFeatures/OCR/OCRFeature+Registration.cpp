/*
 * Builds the text recognition feature with the system's OCR services.
 */
#include "CorvaneFeatures/OCR/OCRFeature.h"

OCRFeature *OCRFeature::make(FeatureBuild<OCRFeature> &build)
{
    return new OCRFeature(build.context(), OCRServices::system(), build.owner());
}
