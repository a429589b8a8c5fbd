// Runs the system cards' Quick Tests with `systemFixtures` (builds the model's switch state and
// samples) and `screenshotDirectory` (where pictures of the cards are saved, when set) in the
// root context.
#include "SystemFixtures.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class SystemCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("systemFixtures"), new SystemFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(systemCards, SystemCardsQuickSetup)
#include "SystemCardsQuickMain.moc"
