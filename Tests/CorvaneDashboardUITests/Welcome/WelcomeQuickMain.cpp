// Runs the welcome, What's New and feedback views' Quick Test in US English, with the folder
// for their pictures as `screenshotDirectory` (CORVANE_SCREENSHOT_DIR; none when unset) and the
// notes' fixtures as `welcomeFixtures`.
#include "WelcomeFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class WelcomeQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
        engine->rootContext()->setContextProperty(QStringLiteral("welcomeFixtures"), new WelcomeFixtures(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(welcome, WelcomeQuickSetup)
#include "WelcomeQuickMain.moc"
