// Runs the balance band's Quick Tests with `balanceFixtures` (meters and history QML cannot
// build) and `screenshotDirectory` (where pictures of the band are saved, when set) in the
// root context. Times read as in an English locale.
#include "AIBalanceFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class AIBalanceQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("balanceFixtures"), new AIBalanceFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(aiBalance, AIBalanceQuickSetup)
#include "AIBalanceQuickMain.moc"
