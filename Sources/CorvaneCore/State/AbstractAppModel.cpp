/*
 * Forwards two calls: refreshWidgetFallback() to the snapshot publisher, and supportFolder() to
 * the platform's folder lookup.
 */
#include "AbstractAppModel.h"

#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"
#include "CorvanePlatform/Files/SupportFolder.h"

void AbstractAppModel::refreshWidgetFallback()
{
    widgetSnapshot().publishWidgetSnapshot();
}

QString AbstractAppModel::supportFolder()
{
    return SupportFolder::path();
}

#include "moc_AbstractAppModel.cpp"
