// Runs the personal and football cards' Quick Tests with `cardFixtures` (builds the model's
// values) and `screenshotDirectory` (where pictures of the cards are saved, when set) in the
// root context.
#include "PersonalCardFixtures.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class PersonalCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Results and dates in one known form, with grouping.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        engine->rootContext()->setContextProperty(QStringLiteral("cardFixtures"), new PersonalCardFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(personalcards, PersonalCardsQuickSetup)
#include "PersonalCardsQuickMain.moc"
