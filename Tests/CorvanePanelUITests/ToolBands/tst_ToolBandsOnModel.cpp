// The tool bands as the deck makes them: a band row on the real model finds the band view by
// the module's name, hands it the model's own feature state, and the band shows what the model
// holds and sends its actions to the model.
#include "CorvaneFeatures/AirDrop/AirDropFeature.h"
#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvaneFeatures/SpeedTest/SpeedTestFeature.h"
#include "CorvaneFeatures/Translate/TranslateFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"
#include "CorvanePanelUI/Bands/AirDrop/AirDropStaged.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlExpression>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ToolBandsOnModelTest {

using DeckCellOnModel::childText;
using DeckCellOnModel::makeBandRow;

namespace {

/// A model over a fake factory the test can still reach.
struct ToolBandsModel {
    // Borrowed: ownership passes to create() in the constructor, so this pointer must not be
    // deleted here.
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;

    ToolBandsModel()
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        // The address is taken before the move, since `made` is null afterwards.
        factory = made.get();
        model = AbstractAppModel::create(std::move(made));
        AsyncTestSupport::settle();
    }
};

/// The items below `root` named `name`, made by repeaters too, in drawing order.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    // Walks the visual tree, not the QObject tree that findChild searches, because items created
    // by a repeater need not be QObject children of the item they appear in.
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        // The search goes on below a match too, so nested items of the same name are found, each
        // parent ahead of its descendants. The root itself is not tested.
        found.append(itemsNamed(child, name));
    }
    return found;
}

// Accepts a null row and also gives null when the property is missing or holds no item, so a
// caller's single check of the band covers a failed row as well.
QQuickItem *viewOf(QQuickItem *row)
{
    return row ? row->property("view").value<QQuickItem *>() : nullptr;
}

} // namespace

// Runs the bands against a real model built on a fake factory. Each test declares the model, then
// the engine, then the row; destruction runs in reverse, so the QML items go before the engine and
// the state they are bound to.
class tst_ToolBandsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bandsOnTheModel_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("view");

        QTest::newRow("dictionary") << u"dictionary"_s << u"DictionaryBand"_s;
        QTest::newRow("text recognition") << u"ocr"_s << u"OCRBand"_s;
        QTest::newRow("image converter") << u"imageConverter"_s << u"ImageConverterBand"_s;
        QTest::newRow("speed test") << u"speedtest"_s << u"SpeedTestBand"_s;
        QTest::newRow("translate") << u"translate"_s << u"TranslateBand"_s;
        QTest::newRow("AirDrop") << u"airdrop"_s << u"AirDropBand"_s;
        QTest::newRow("feed") << u"rss"_s << u"RSSBand"_s;
    }
    void bandsOnTheModel()
    {
        QFETCH(QString, module);
        QFETCH(QString, view);
        ToolBandsModel test;
        // Set before the row is made, so the "rss" case starts with an item to show; the other
        // modules get the same model.
        test.model->newsFeed()->state()->setRssItems({FeedItem{u"a"_s, u"A"_s, std::nullopt, std::nullopt}});
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = makeBandRow(engine, *test.model, module);
        QVERIFY(row);
        QQuickItem *band = viewOf(row.get());
        QVERIFY(band);
        // Compares only the start of the name, because the QML engine may append a suffix to a
        // type's class name, such as _QMLTYPE_7. On failure the actual name is printed.
        QVERIFY2(QString::fromLatin1(band->metaObject()->className()).startsWith(view), band->metaObject()->className());
        // The real band, not a stand-in: it has an accent and was handed the model's state.
        QVERIFY(band->property("accent").isValid());
        QVERIFY(row->height() > 0);
    }

    void dictionaryFollowsTheModel()
    {
        ToolBandsModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = makeBandRow(engine, *test.model, u"dictionary"_s);
        QQuickItem *band = viewOf(row.get());
        QVERIFY(band);
        // With no dictionary, no message and no query, this is the band's opening prompt.
        QCOMPARE(childText(band, "dictionaryStatus"), u"Add a StarDict folder in Workspace to start looking up words."_s);
        // A keystroke is a look-up of the model's dictionary feature, which has no dictionary to look in.
        QVERIFY(QMetaObject::invokeMethod(band, "edit", Q_ARG(QString, u"r"_s)));
        QCOMPARE(test.model->dictionary()->state()->dictionaryQuery(), u"r"_s);
        // The look-up left a message in the state, and a message outranks the opening prompt,
        // hence the shorter text.
        QCOMPARE(childText(band, "dictionaryStatus"), u"Add a StarDict folder."_s);
        // The panel clearing the focus flag empties the field: the model hears the empty look-up.
        test.model->dictionary()->setDictionaryFieldFocused(true);
        test.model->dictionary()->setDictionaryFieldFocused(false);
        // Both ends are checked: the text in the field and the query held by the model, which
        // would otherwise keep the old "r".
        QCOMPARE(band->property("draft").toString(), QString());
        QCOMPARE(test.model->dictionary()->state()->dictionaryQuery(), QString());
    }

    void speedTestFollowsItsFeature()
    {
        ToolBandsModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = makeBandRow(engine, *test.model, u"speedtest"_s);
        QQuickItem *band = viewOf(row.get());
        QVERIFY(band);
        QCOMPARE(childText(band, "speedPhase"), u"READY"_s);
        // The test writes the feature's state directly, so no measurement is started and the
        // values are exact.
        SpeedTestState &speedTest = *test.model->speedTest()->state();
        speedTest.setSpeedTestPhase(SpeedTestPhase::downloading);
        speedTest.setSpeedTestDownloadMbps(9.4);
        speedTest.setSpeedTestPingMs(23.5);
        // The band is read right after the writes, without waiting, so its bindings have to follow
        // the state at once. A ping of 23.5 shows as 24.
        QCOMPARE(childText(band, "speedPhase"), u"DOWNLOADING"_s);
        QCOMPARE(childText(band, "speedGaugeValue"), u"9.4"_s);
        QCOMPARE(childText(band, "speedPing"), u"PING  24 ms"_s);
        // One button serves both actions: it reads Stop while a phase is running and goes back to
        // Run after the failure below.
        QCOMPARE(childText(band, "speedRun"), u"Stop"_s);
        speedTest.setSpeedTestPhase(SpeedTestPhase::failed);
        QCOMPARE(childText(band, "speedPhase"), u"RETRY"_s);
        QCOMPARE(childText(band, "speedRun"), u"Run"_s);
    }

    void feedOpensOnlyWebLinks()
    {
        ToolBandsModel test;
        test.model->newsFeed()->state()->setRssItems({FeedItem{u"w"_s, u"Web"_s, QUrl(u"https://example.org/a"_s), std::nullopt},
                                 FeedItem{u"m"_s, u"Mail"_s, QUrl(u"mailto:a@example.org"_s), std::nullopt},
                                 FeedItem{u"f"_s, u"File"_s, QUrl(u"file:///etc/passwd"_s), std::nullopt}});
        test.model->newsFeed()->state()->setRssFeedTitle(u"Example"_s);
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = makeBandRow(engine, *test.model, u"rss"_s);
        QQuickItem *band = viewOf(row.get());
        QVERIFY(band);
        QCOMPARE(childText(band, "feedTitle"), u"Example"_s);
        const QList<QQuickItem *> rows = itemsNamed(band, u"feedRow"_s);
        // Items with unusable links are still listed; the difference shows only when they are
        // opened.
        QCOMPARE(rows.size(), 3);
        for (QQuickItem *item : rows)
            QVERIFY(QMetaObject::invokeMethod(item, "open"));
        // The fake factory records what the model was asked to open. Three rows were opened and
        // one link arrived, so the mailto and file links were held back, and the web link was
        // passed on once.
        QCOMPARE(test.factory->openedLinks, QList<QUrl>{QUrl(u"https://example.org/a"_s)});
    }

    void translateFocusFlagEmptiesTheDraft()
    {
        ToolBandsModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = makeBandRow(engine, *test.model, u"translate"_s);
        QQuickItem *band = viewOf(row.get());
        QVERIFY(band);
        // Sets the draft without typing. The flag is then raised before it is lowered, so that the
        // second call is a real change from focused to unfocused.
        band->setProperty("draft", u"hello"_s);
        test.model->translate()->setTranslateFieldFocused(true);
        test.model->translate()->setTranslateFieldFocused(false);
        QCOMPARE(band->property("draft").toString(), QString());
    }

    void airDropSaysItIsNotAvailable()
    {
        ToolBandsModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = makeBandRow(engine, *test.model, u"airdrop"_s);
        QQuickItem *band = viewOf(row.get());
        QVERIFY(band);
        // As a drop of one file on the band hands it on.
        QQmlExpression drop(qmlContext(band), band, u"dropFiles([\"file:///tmp/a.txt\"])"_s);
        // The expression runs in the band's own context with the band as its scope, so dropFiles
        // resolves as it would inside the band's QML. Script errors do not stop the test by
        // themselves, which is why hasError is checked next.
        drop.evaluate();
        QVERIFY(!drop.hasError());
        AirDropFeature &airDrop = *test.model->airDrop();
        QCOMPARE(airDrop.state()->airDropPending().size(), 1);
        // The content property holds an enum value, so it is compared as an integer. One pending
        // file puts the band in its staged view.
        QCOMPARE(band->property("content").toInt(), int(AirDropStaged::Content::Staged));
        auto *send = band->findChild<QQuickItem *>(u"airDropSend"_s);
        QVERIFY(send);
        // The button is only checked to exist; sending goes straight to the feature, so the result
        // does not depend on the button being enabled.
        airDrop.sendAirDropPending();
        QCOMPARE(airDrop.state()->airDropCount(), 0);
        // The failed send leaves the count at 0 and the reason is shown in the staged view, where
        // the user started it.
        QCOMPARE(childText(band, "airDropStagedStatus"), u"AirDrop is not available on this system"_s);
    }
};

} // namespace ToolBandsOnModelTest

// Quick items need a GUI application, which this macro creates before the tests run.
QTEST_MAIN(ToolBandsOnModelTest::tst_ToolBandsOnModel)
#include "tst_ToolBandsOnModel.moc"
