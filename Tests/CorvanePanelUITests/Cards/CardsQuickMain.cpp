// Runs the card and deck Quick Tests with the fake layout target registered as
// Corvane.CardsTesting/CardsDeckTarget and `prayerFixtures` (builds the model's Quran values for
// the reader that opens over the deck). Built twice: the program of the deck's tests
// (CORVANE_CARDS_ON_MODEL) also offers `modelFeatures`, a real model's feature states, and links
// the model; the cards' own tests do not. Screenshots are saved to the folder named by
// CORVANE_SCREENSHOT_DIR, when set. The Quran font is registered first, as the model does at
// start-up.
#include "CardsDeckTarget.h"
#include "../PrayerCards/PrayerCardsFixtures.h"
#ifdef CORVANE_CARDS_ON_MODEL
#include "ModelFeatureRegistry.h"
#endif

#include "CorvaneServices/Quran/QuranFont.h"

#include <QCoro/QCoroQmlTask>
#include <QCoro/QCoroSignal>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

/// A model's refresh that stays pending until the test finishes it: a real coroutine handed
/// to QML as a task.
class PendingRefresh : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int started MEMBER m_started NOTIFY startedChanged)

public:
    Q_INVOKABLE QCoro::QmlTask start()
    {
        ++m_started;
        emit startedChanged();
        return waitForFinish();
    }
    Q_INVOKABLE void finish() { emit finished(); }

signals:
    void startedChanged();
    void finished();

private:
    QCoro::Task<> waitForFinish() { co_await qCoro(this, &PendingRefresh::finished); }

    int m_started = 0;
};

class CardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QuranFont::registerFont(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        qmlRegisterType<CardsDeckTarget>("Corvane.CardsTesting", 1, 0, "CardsDeckTarget");
        qmlRegisterType<PendingRefresh>("Corvane.CardsTesting", 1, 0, "PendingRefresh");
        engine->rootContext()->setContextProperty(QStringLiteral("prayerFixtures"), new PrayerCardsFixtures(engine));
#ifdef CORVANE_CARDS_ON_MODEL
        engine->rootContext()->setContextProperty(QStringLiteral("modelFeatures"), new ModelFeatureRegistry(engine));
#endif
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(cards, CardsQuickSetup)
#include "CardsQuickMain.moc"
