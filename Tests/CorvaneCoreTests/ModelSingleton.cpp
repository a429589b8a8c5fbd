// Gives the QML tests a model on fakes as the singleton AppModel, the way views reach the
// application's model.
#include "CorvaneCore/State/AppModel.h"
#include "FakeAppModelFactory.h"

#include <QtCore/QCoreApplication>
#include <QtQml/qqml.h>

namespace {

void registerModel()
{
    qmlRegisterSingletonType<AppModel>("Corvane.CoreTesting", 1, 0, "AppModel",
                                       [](QQmlEngine *, QJSEngine *) -> QObject * {
                                           return new AppModel(std::make_unique<FakeAppModelFactory>());
                                       });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerModel)
