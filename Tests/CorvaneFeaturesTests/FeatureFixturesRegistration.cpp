// Gives the views' Quick Tests features on test services, as the singleton ClickUpFixtures of
// Corvane.FeatureFixtures (linked as an object library, so the registration is not dropped).
#include "ClickUpFeatureFixture.h"

#include <QtCore/QCoreApplication>
#include <QtQml/qqml.h>

namespace {

void registerFeatureFixtures()
{
    qmlRegisterSingletonType<ClickUpFeatureFixtures>(
        "Corvane.FeatureFixtures", 1, 0, "ClickUpFixtures",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ClickUpFeatureFixtures; });
    qmlRegisterUncreatableType<ClickUpFeatureFixture>("Corvane.FeatureFixtures", 1, 0, "ClickUpFeatureFixture",
                                                      QStringLiteral("Made by ClickUpFixtures."));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFeatureFixtures)
