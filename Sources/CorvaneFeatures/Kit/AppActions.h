#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The few operations of the whole application that a view may start besides the features'
/// own: everything refreshed, the workspace reset, quitting. The composition root carries them
/// out; views reach it as FeatureRegistry::model, typed `AppModel`, the model as they see it.
class AppActions : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppModel)
    QML_UNCREATABLE("The application makes and owns the model.")

public:
    using QObject::QObject;

    /// Everything enabled modules show.
    Q_INVOKABLE virtual void refreshAll() = 0;
    /// The Studio's settings as a fresh launch has them; their keys leave the store.
    Q_INVOKABLE virtual void resetWorkspace() = 0;
    /// Quits unless a feature holds it (unsaved work, which it tells the user of).
    Q_INVOKABLE virtual void quitApp() = 0;
};
