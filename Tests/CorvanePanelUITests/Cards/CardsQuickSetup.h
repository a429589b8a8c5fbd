// The setup of the card and deck Quick Tests: the fake layout target registered as
// Corvane.CardsTesting/CardsDeckTarget, `prayerFixtures` (builds the model's Quran values for the
// reader that opens over the deck) and `screenshotDirectory` (where pictures are saved, from
// CORVANE_SCREENSHOT_DIR). The Quran font is registered first, as the model does at start-up.
#pragma once

#include "CardsDeckTarget.h"
#include "PendingRefresh.h"
#include "../PrayerCards/PrayerCardsFixtures.h"

#include "CorvaneServices/Quran/QuranFont.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>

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
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};
