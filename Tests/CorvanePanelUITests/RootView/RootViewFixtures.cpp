// Registers RootViewFixtures for the root view's Quick Test (linked as an object library, so the
// registration is not dropped).
#include "RootViewFixtures.h"

#include <QtCore/QCoreApplication>
#include <QtQml/qqml.h>

namespace {

void registerRootViewFixtures()
{
    qmlRegisterSingletonType<RootViewFixtures>("Corvane.RootViewFixtures", 1, 0, "RootViewFixtures",
                                               [](QQmlEngine *, QJSEngine *) -> QObject * { return new RootViewFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerRootViewFixtures)
