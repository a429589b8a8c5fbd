// Gives the QML tests one holder of each kind as a singleton. The holders are not creatable
// from QML (the model owns them), so the tests reach them as views reach the model's state.
#include "CorvaneStateA/CorvaneStateA.h"
#include "CorvaneStateB/CorvaneStateB.h"

#include <QtCore/QCoreApplication>
#include <QtQml/qqml.h>

namespace {

void registerStateHolders()
{
    constexpr const char *uri = "Corvane.StateTesting";
    qmlRegisterSingletonType<CorvaneStateA>(uri, 1, 0, "StateA",
                                            [](QQmlEngine *, QJSEngine *) -> QObject * { return new CorvaneStateA; });
    qmlRegisterSingletonType<CorvaneStateB>(uri, 1, 0, "StateB",
                                            [](QQmlEngine *, QJSEngine *) -> QObject * { return new CorvaneStateB; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerStateHolders)
