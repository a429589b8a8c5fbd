// Runs the everyday cards' Quick Tests with `everyday` (values QML cannot build, files, the
// clipboard) and `screenshotDirectory` (where pictures of the views are saved, when set) in the
// root context.
#include "EverydayFixtures.h"
#include "TestEnvironment.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class EverydayCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A saved transcript goes to a Documents folder of the test's own.
        TestEnvironment::isolateUserFolders();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("everyday"), new EverydayFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(everydayCards, EverydayCardsQuickSetup)
#include "EverydayCardsQuickMain.moc"
