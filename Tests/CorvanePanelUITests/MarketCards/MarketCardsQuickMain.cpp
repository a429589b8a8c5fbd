// Runs the market and direction cards' Quick Tests with `marketFixtures` (builds the model's
// quote lists) and `screenshotDirectory` (where pictures of the cards are saved, when set) in
// the root context.
#include "MarketFixtures.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class MarketCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("marketFixtures"), new MarketFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(marketCards, MarketCardsQuickSetup)
#include "MarketCardsQuickMain.moc"
