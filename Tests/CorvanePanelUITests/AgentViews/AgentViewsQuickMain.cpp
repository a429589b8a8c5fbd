// Runs the agent views' Quick Tests with `agentFixtures` (hook sessions QML cannot build)
// and `screenshotDirectory` (where pictures of the views are saved, when set) in the root
// context.
#include "AgentViewFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class AgentViewsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("agentFixtures"), new AgentViewFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(agentViews, AgentViewsQuickSetup)
#include "AgentViewsQuickMain.moc"
