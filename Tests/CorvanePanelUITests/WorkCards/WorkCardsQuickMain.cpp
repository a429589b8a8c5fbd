// Runs the work cards' Quick Tests with `workFixtures` (tasks and uptime states QML cannot
// build) and `screenshotDirectory` (where pictures of the views are saved, when set) in the
// root context. Times read as in an English locale.
#include "WorkCardsFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class WorkCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("workFixtures"), new WorkCardsFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(workCards, WorkCardsQuickSetup)
#include "WorkCardsQuickMain.moc"
