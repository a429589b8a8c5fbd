// Runs the tool bands' Quick Tests with `toolFixtures` (values QML cannot build, the clipboard)
// and `screenshotDirectory` (where pictures of the bands are saved, when set) in the root
// context. Dates and numbers read as in an English locale.
#include "ToolBandFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class ToolBandsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("toolFixtures"), new ToolBandFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(toolBands, ToolBandsQuickSetup)
#include "ToolBandsQuickMain.moc"
