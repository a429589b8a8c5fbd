// Runs the business cards' and the analytics band's Quick Tests with `businessFixtures` (states
// QML cannot build) and `screenshotDirectory` (where pictures are saved, when set) in the root
// context. Numbers read as in an American English locale.
#include "BusinessFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class BusinessCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("businessFixtures"), new BusinessFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(businessCards, BusinessCardsQuickSetup)
#include "BusinessCardsQuickMain.moc"
