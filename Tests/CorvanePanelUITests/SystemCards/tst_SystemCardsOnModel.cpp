// The system and weather cards as the deck makes them: a module cell on the real model finds
// the card view by its row of the card table, hands it the model's own feature state, and the
// card shows what the model holds and sends its actions to the model.
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace SystemCardsOnModelTest {

using DeckCellOnModel::childText;
using DeckCellOnModel::makeCell;

// Every case builds its own model over a fake factory, its own QML engine and one cell, so no
// state passes between cases. The locals are declared model first, then engine, then cell, and C++
// destroys them in reverse: the cell goes while the engine and the model it shows still exist.
// Keep that order in a new case.
class tst_SystemCardsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pairs a module id with the QML type its cell must show. The two are not always spelled
    // alike, as clipboardHistory shows ClipboardCard, so a new card needs its own row here.
    void cardsOnTheModel_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("view");

        QTest::newRow("keep awake") << u"keepAwake"_s << u"KeepAwakeCard"_s;
        QTest::newRow("colour picker") << u"colorPicker"_s << u"ColorPickerCard"_s;
        QTest::newRow("quick toggles") << u"quickToggles"_s << u"QuickTogglesCard"_s;
        QTest::newRow("system monitor") << u"systemMonitor"_s << u"SystemMonitorCard"_s;
        QTest::newRow("weather") << u"weather"_s << u"WeatherCard"_s;
        QTest::newRow("clipboard") << u"clipboardHistory"_s << u"ClipboardCard"_s;
    }
    void cardsOnTheModel()
    {
        QFETCH(QString, module);
        QFETCH(QString, view);
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, module);
        QVERIFY(cell);
        // The cell hands out its card through the cardView property. The value is null when it
        // holds no item, so the check below must come before the card is used.
        auto *card = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(card);
        // The QML engine may add a generated suffix to a type's class name, so only the start is
        // compared. The full name is passed as the message, to show on failure which card came
        // instead.
        QVERIFY2(QString::fromLatin1(card->metaObject()->className()).startsWith(view), card->metaObject()->className());
    }

    void keepAwakeFollowsTheModel()
    {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, u"keepAwake"_s);
        QVERIFY(cell);
        auto *card = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(card);
        // Checked before an end time is set, so that the later ON can only come from the change to
        // the model.
        QCOMPARE(childText(card, u"keepAwakeState"_s), u"OFF"_s);
        // The countdown runs on the wall clock, as the card shows it to the user.
        model->keepAwake()->state()->setKeepAwakeUntil(QDateTime::currentDateTimeUtc().addSecs(5400));
        QCOMPARE(childText(card, u"keepAwakeState"_s), u"ON"_s);
        // 5400 seconds are 1:30:00, but some time has passed when the card works out the rest, so
        // it may already read 1:29:59. Only the hour is compared, which holds in both cases.
        QVERIFY(childText(card, u"keepAwakeStatus"_s).startsWith(u"1:"_s));
        // The stop chip reaches the model.
        auto *stop = card->findChild<QQuickItem *>(u"keepAwakeStop"_s);
        QVERIFY(stop);
        // The signal is looked up by name at run time. The call returns false if the item has no
        // such member, so a renamed signal fails here and not in the wait below.
        QVERIFY(QMetaObject::invokeMethod(stop, "clicked"));
        // Polls while events are handled, because the stop may reach the state only after the
        // click has returned. The card's text is read after that, once the end time is gone.
        QTRY_VERIFY(!model->keepAwake()->state()->keepAwakeUntil());
        QCOMPARE(childText(card, u"keepAwakeState"_s), u"OFF"_s);
    }

    void clipboardFollowsTheModel()
    {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, u"clipboardHistory"_s);
        QVERIFY(cell);
        auto *card = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(card);
        ClipboardClip first;
        first.text = u"first"_s;
        ClipboardClip second;
        second.text = u"https://example.org"_s;
        // Written to the feature's state directly, with no call on the card, so the count below
        // shows that the card follows the model by itself.
        model->clipboard()->state()->setClipboardClips({first, second});
        QCOMPARE(card->property("count").toInt(), 2);
        auto *shown = card->property("model").value<QObject *>();
        QVERIFY(shown);
        // The clips are read through the card's own model too, so the test covers the list the
        // card works from as well as the number it reports.
        QCOMPARE(shown->property("clips").value<QList<ClipboardClip>>().size(), 2);
        // The clear confirmation's action reaches the feature.
        auto *clear = card->findChild<QObject *>(u"clipboardConfirmClear"_s);
        QVERIFY(clear);
        QVERIFY(QMetaObject::invokeMethod(clear, "clicked"));
        // Clearing may finish after the click, so the test waits for the feature's list to become
        // empty before it reads the card.
        QTRY_VERIFY(model->clipboard()->state()->clipboardClips().isEmpty());
        QCOMPARE(card->property("count").toInt(), 0);
        QVERIFY(card->findChild<QQuickItem *>(u"clipboardEmpty"_s)->isVisible());
    }

    void systemMonitorShowsTheModelsSamples()
    {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, u"systemMonitor"_s);
        QVERIFY(cell);
        auto *card = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(card);
        // The values are processor percent, memory percent, memory bytes, and bytes per second
        // down and up. 42.4 is shown as 42%, 8589934592 / 1024³ gives 8.0 GB, and 1048576 / 1024²
        // gives 1.0 MB/s.
        model->systemStatus()->state()->setSystemSamples({SystemSample{42.4, 50, 8589934592ULL, 1048576, 1000}});
        QCOMPARE(childText(card, u"systemCPUValue"_s), u"42%"_s);
        QCOMPARE(childText(card, u"systemMemoryText"_s), u"8.0 GB"_s);
        QCOMPARE(childText(card, u"systemDown"_s), u"1.0 MB/s"_s);
    }
};

} // namespace SystemCardsOnModelTest

QTEST_MAIN(SystemCardsOnModelTest::tst_SystemCardsOnModel)
#include "tst_SystemCardsOnModel.moc"
