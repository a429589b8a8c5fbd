// Runs the smart-home band's Quick Tests with `homeFixtures` (the state QML cannot build) and
// `screenshotDirectory` (where pictures of the band are saved, when set) in the root context.
#include "SmartHomeFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class SmartHomeQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("homeFixtures"), new SmartHomeFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(smartHome, SmartHomeQuickSetup)
#include "SmartHomeQuickMain.moc"
