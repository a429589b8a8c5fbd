// Runs the TV remote card's Quick Test with `tvFixtures` (states QML cannot build) and
// `screenshotDirectory` (where pictures of the card are saved, when set) in the root context.
#include "TVRemoteFixtures.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class TVRemoteQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("tvFixtures"), new TVRemoteFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tvRemote, TVRemoteQuickSetup)
#include "TVRemoteQuickMain.moc"
