/*
 * Registers the image provider with the engine, then builds the addresses that lead QML image
 * requests to it.
 */
#include "AppIcons.h"

#include "AppIconImageProvider.h"
#include "CorvaneServices/Desktop/AppIconProvider.h"

#include <QtQml/QQmlEngine>

AppIcons::AppIcons(QObject *parent) : QObject(parent) {}

AppIcons *AppIcons::create(QQmlEngine *engine, QJSEngine *)
{
    if (engine && !engine->imageProvider(QLatin1StringView(AppIconImageProvider::name)))
        engine->addImageProvider(QLatin1StringView(AppIconImageProvider::name), new AppIconImageProvider);
    return new AppIcons;
}

QString AppIcons::source(const QString &bundleID) const
{
    if (bundleID.isEmpty() || !AppIconProvider::icon(bundleID))
        return {};
    // Both markers are filled in one pass, so a %20 in the encoded identifier is not taken for a
    // marker.
    return QStringLiteral("image://%1/%2")
        .arg(QLatin1StringView(AppIconImageProvider::name), QString::fromLatin1(QUrl::toPercentEncoding(bundleID)));
}

#include "moc_AppIcons.cpp"
