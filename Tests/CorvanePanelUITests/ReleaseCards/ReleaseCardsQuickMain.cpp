// Runs the release and vitals cards' Quick Tests with `releaseFixtures` (the store state QML
// cannot make) and `screenshotDirectory` (where pictures of
// the cards are saved, when set) in the root context. Texts read as in an English locale.
#include "ReleaseCardsFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class ReleaseCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("releaseFixtures"), new ReleaseCardsFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(releaseCards, ReleaseCardsQuickSetup)
#include "ReleaseCardsQuickMain.moc"
