// Gives the QML tests a model on fakes as the singleton AbstractAppModel, the way views reach the
// application's model.
#include "CorvaneCore/State/AbstractAppModel.h"
#include "FakeAppModelFactory.h"

#include <QtCore/QCoreApplication>
#include <QtQml/qqml.h>

namespace {

void registerModel()
{
    qmlRegisterSingletonType<AbstractAppModel>("Corvane.CoreTesting", 1, 0, "AppModel",
                                       [](QQmlEngine *, QJSEngine *) -> QObject * {
                                           return AbstractAppModel::create(std::make_unique<FakeAppModelFactory>()).release();
                                       });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerModel)
