// Runs the lock-screen views' Quick Tests with `lockFixtures` (builds the model's values) and
// `screenshotDirectory` (where pictures are saved, when set) in the root context.
#include "LockScreenFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class LockScreenQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        engine->rootContext()->setContextProperty(QStringLiteral("lockFixtures"), new LockScreenFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(lockScreen, LockScreenQuickSetup)
#include "LockScreenQuickMain.moc"
