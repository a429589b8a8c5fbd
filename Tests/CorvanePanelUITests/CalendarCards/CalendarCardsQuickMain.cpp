// Runs the calendar cards' Quick Tests with `calendarFixtures` (builds the model's calendar
// values). Screenshots are saved to the folder named by CORVANE_SCREENSHOT_DIR, when set.
#include "CalendarFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class CalendarCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The texts the tests read are those of US English, whatever the machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        engine->rootContext()->setContextProperty(QStringLiteral("calendarFixtures"), new CalendarFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(calendarCards, CalendarCardsQuickSetup)
#include "CalendarCardsQuickMain.moc"
