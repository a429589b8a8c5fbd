// Runs the delivery views' Quick Tests with `deliveryFixtures` (counts QML cannot build) and
// `screenshotDirectory` (where pictures of the views are saved, when set) in the root context.
#include "DeliveryViewsFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class DeliveryViewsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("deliveryFixtures"), new DeliveryViewsFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(deliveryViews, DeliveryViewsQuickSetup)
#include "DeliveryViewsQuickMain.moc"
