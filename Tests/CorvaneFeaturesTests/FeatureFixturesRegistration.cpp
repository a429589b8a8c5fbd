// Gives the views' Quick Tests features on test services, as the singletons ClickUpFixtures,
// TodoFixtures and WeatherFixtures of Corvane.FeatureFixtures (linked as an object library, so
// the registration is not dropped).
#include "ClickUpFeatureFixture.h"
#include "TodoFeatureFixture.h"
#include "WeatherFeatureFixture.h"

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
    qmlRegisterSingletonType<TodoFeatureFixtures>(
        "Corvane.FeatureFixtures", 1, 0, "TodoFixtures",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new TodoFeatureFixtures; });
    qmlRegisterUncreatableType<TodoFeatureFixture>("Corvane.FeatureFixtures", 1, 0, "TodoFeatureFixture",
                                                   QStringLiteral("Made by TodoFixtures."));
    qmlRegisterSingletonType<WeatherFeatureFixtures>(
        "Corvane.FeatureFixtures", 1, 0, "WeatherFixtures",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new WeatherFeatureFixtures; });
    qmlRegisterUncreatableType<WeatherFeatureFixture>("Corvane.FeatureFixtures", 1, 0, "WeatherFeatureFixture",
                                                      QStringLiteral("Made by WeatherFixtures."));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFeatureFixtures)
