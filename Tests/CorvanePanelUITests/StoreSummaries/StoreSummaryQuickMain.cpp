// Runs the store cards' Quick Tests with `storeFixtures` (teams and releases QML cannot make)
// and `screenshotDirectory` (where pictures of the cards are saved, when set) in the root
// context. Texts read as in an English locale.
#include "StoreSummaryFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class StoreSummaryQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("storeFixtures"), new StoreSummaryFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(storeSummaries, StoreSummaryQuickSetup)
#include "StoreSummaryQuickMain.moc"
