// Gives the views' Quick Tests features on test services, as the singletons BooksFixtures,
// ClickUpFixtures, NotesFixtures, TodoFixtures and WeatherFixtures of Corvane.FeatureFixtures
// (linked as an object library, so the registration is not dropped).
#include "BooksFeatureFixture.h"
#include "ClickUpFeatureFixture.h"
#include "NotesFeatureFixture.h"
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
    qmlRegisterSingletonType<NotesFeatureFixtures>(
        "Corvane.FeatureFixtures", 1, 0, "NotesFixtures",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new NotesFeatureFixtures; });
    qmlRegisterUncreatableType<NotesFeatureFixture>("Corvane.FeatureFixtures", 1, 0, "NotesFeatureFixture",
                                                    QStringLiteral("Made by NotesFixtures."));
    qmlRegisterSingletonType<BooksFeatureFixtures>(
        "Corvane.FeatureFixtures", 1, 0, "BooksFixtures",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new BooksFeatureFixtures; });
    qmlRegisterUncreatableType<BooksFeatureFixture>("Corvane.FeatureFixtures", 1, 0, "BooksFeatureFixture",
                                                    QStringLiteral("Made by BooksFixtures."));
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
