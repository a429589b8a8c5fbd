// Runs the deck's Quick Tests, some of whose decks are made on a real model's features: the
// cards' setup, and `modelFeatures`, a real model's feature states.
#include "CardsQuickSetup.h"
#include "ModelFeatureRegistry.h"

#include "QuickTestRegistration.h"

class CardsOnModelQuickSetup : public CardsQuickSetup
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        CardsQuickSetup::qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("modelFeatures"), new ModelFeatureRegistry(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(cardsOnModel, CardsOnModelQuickSetup)
#include "CardsOnModelQuickMain.moc"
