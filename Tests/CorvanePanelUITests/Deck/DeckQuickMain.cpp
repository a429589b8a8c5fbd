// Runs the deck's Quick Tests with the fake model registered as
// Corvane.DeckTesting/FakeDeckLayoutTarget. Screenshots of the test deck are saved to the folder
// named by CORVANE_SCREENSHOT_DIR, when set.
#include "../FakeDeckLayoutTarget.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include "QuickTestRegistration.h"

class DeckQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        qmlRegisterType<FakeDeckLayoutTarget>("Corvane.DeckTesting", 1, 0, "FakeDeckLayoutTarget");
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(deck, DeckQuickSetup)
#include "DeckQuickMain.moc"
