// Runs the store access and reviews cards' Quick Tests with `storeAccessFixtures` (rosters and
// reviews QML cannot make) which also saves the views' pictures (into CORVANE_SCREENSHOT_DIR,
// when set) in the root context. Texts read as in an English locale.
#include "StoreAccessFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class StoreAccessQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("storeAccessFixtures"), new StoreAccessFixtures(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(storeAccessCards, StoreAccessQuickSetup)
#include "StoreAccessQuickMain.moc"
