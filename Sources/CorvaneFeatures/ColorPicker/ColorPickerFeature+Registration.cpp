/*
 * Builds the colour picker with a pick function that gets the session bus anew for each call.
 */
#include "CorvaneFeatures/ColorPicker/ColorPickerFeature.h"

#include <QtDBus/QDBusConnection>

ColorPickerFeature *ColorPickerFeature::make(FeatureBuild<ColorPickerFeature> &build)
{
    return new ColorPickerFeature(build.context(), [] { return ColorPickerPortal::pick(QDBusConnection::sessionBus()); },
                                  build.owner());
}
