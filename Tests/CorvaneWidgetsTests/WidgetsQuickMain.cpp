// Runs the widget views' Quick Tests. Screenshots are saved to the folder named by
// CORVANE_SCREENSHOT_DIR, when set.
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuickTest/quicktest.h>

class WidgetsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(widgets, WidgetsQuickSetup)
#include "WidgetsQuickMain.moc"
