// Runs the prayer and Quran views' Quick Tests with `prayerFixtures` (builds the model's prayer
// and Quran values) and `screenshotDirectory` (where pictures are saved, when set) in the root
// context. The Quran font is registered first, as the model does at start-up.
#include "PrayerCardsFixtures.h"

#include "CorvaneServices/Quran/QuranFont.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class PrayerCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QuranFont::registerFont(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        engine->rootContext()->setContextProperty(QStringLiteral("prayerFixtures"), new PrayerCardsFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(prayerCards, PrayerCardsQuickSetup)
#include "PrayerCardsQuickMain.moc"
