#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// Application icons for QML, as the singleton `AppIcons`: the image address of an installed
/// application's icon, by its desktop-entry identifier (an MPRIS player's DesktopEntry). Making
/// the singleton puts the "appicon" image provider on its engine.
class AppIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The engine's instance; made only here, so the engine always has the provider.
    static AppIcons *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    /// "image://appicon/<id>" for an installed application; an empty text when the
    /// identifier is empty or no application has it.
    /// Not static, so that asking makes the singleton and its provider.
    Q_INVOKABLE [[nodiscard]] QString source(const QString &bundleID) const;

private:
    explicit AppIcons(QObject *parent = nullptr);
};
