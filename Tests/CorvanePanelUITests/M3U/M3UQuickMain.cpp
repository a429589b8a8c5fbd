// Runs the M3U card's Quick Tests with `m3uFixtures` (builds the model's M3U values) and
// `screenshotDirectory` (where pictures of the card are saved, when set) in the root context.
#include "M3UFixtures.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class M3UQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("m3uFixtures"), new M3UFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(m3u, M3UQuickSetup)
#include "M3UQuickMain.moc"
