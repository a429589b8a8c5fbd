// The prayer and Quran cards as the deck makes them: a module cell on the real model finds the
// card view by its row of the card table, hands it the model's own feature state, and the card
// shows what the model holds.
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace PrayerCardsOnModelTest {

using DeckCellOnModel::childText;
using DeckCellOnModel::makeCell;

namespace {

/// The visual descendant named `name`: a Repeater's items are no QObject children of the view.
QQuickItem *prayerItemNamed(QQuickItem *root, const QString &name)
{
    // Depth first over childItems(): a child is compared before its own descendants are searched,
    // and the root itself is never compared. nullptr means no match, so check before using the
    // result.
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = prayerItemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Both tests build a fresh model and cell, change only the model's state objects and then read the
// texts back from the card view.
class tst_PrayerCardsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prayerCardOnTheModel()
    {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        // Starting values are written out so the first expected text does not depend on what the
        // model came up with: no schedule, no city, and current location off.
        model->prayer()->state()->setPrayer(std::nullopt);
        model->location()->state()->setCity(QString());
        model->location()->state()->setUseCurrentLocation(false);
        QQmlEngine engine;
        // Locals are destroyed in reverse order, so the cell goes before the engine and the model
        // it was built on.
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, u"prayer"_s);
        QVERIFY(cell);
        auto *view = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(view);
        // Only the start of the class name is compared, because the QML engine appends its own
        // suffix to the names of types made from QML files.
        QVERIFY2(QString::fromLatin1(view->metaObject()->className()).startsWith(u"PrayerCard"_s),
                 view->metaObject()->className());
        QCOMPARE(childText(view, "prayerEmpty"), u"Set a prayer location"_s);
        // A city without a schedule changes the empty text. The text is read back without waiting,
        // so the card has to follow the setter at once.
        model->location()->state()->setCity(u"Kuala Lumpur"_s);
        QCOMPARE(childText(view, "prayerEmpty"), u"Prayer times unavailable"_s);

        model->prayer()->state()->setPrayer(PrayerSchedule{.date = u"10 Mar 2026"_s,
                                                           .times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:30"_s},
                                                                     PrayerTime{.name = u"Isha"_s, .value = u"20:20"_s}}});
        QCOMPARE(childText(view, "prayerDate"), u"10 Mar 2026"_s);
        // The empty text stays in the tree and is only hidden, so findChild() still has to return
        // it here.
        QVERIFY(!view->findChild<QQuickItem *>(u"prayerEmpty"_s)->isVisible());
        // Rows count from 0, so prayerRow1 is Isha, the second of the two times. The wait allows
        // for delegates that are made later.
        QTRY_VERIFY(prayerItemNamed(view, u"prayerRow1"_s));
        QCOMPARE(childText(prayerItemNamed(view, u"prayerRow1"_s), "prayerName"), u"Isha"_s);
    }

    void quranCardOnTheModel()
    {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, u"quran"_s);
        QVERIFY(cell);
        auto *view = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(view);
        QVERIFY2(QString::fromLatin1(view->metaObject()->className()).startsWith(u"QuranCard"_s),
                 view->metaObject()->className());
        model->quran()->state()->setQuranSurahName(QString());
        model->quran()->state()->setQuranSurahNumber(36);
        QCOMPARE(childText(view, "quranTitle"), u"Surah 36"_s);
        model->quran()->state()->setQuranSurahName(u"Ya-Sin"_s);
        model->quran()->state()->setQuranAyahNumber(5);
        QCOMPARE(childText(view, "quranTitle"), u"Ya-Sin"_s);
        // Only the beginning is fixed, since the line goes on with "of" and the length when the
        // surah's length is known.
        QVERIFY(childText(view, "quranAyahLine").startsWith(u"Ayah 5"_s));
        // The open chip opens the reader through the model.
        const bool expanded = model->quran()->state()->quranExpanded();
        auto *open = view->findChild<QObject *>(u"quranOpen"_s);
        QVERIFY(open);
        QMetaObject::invokeMethod(open, "clicked");
        // The chip is checked as a toggle against the value read before the click, so the test
        // holds whichever way the reader started.
        QCOMPARE(model->quran()->state()->quranExpanded(), !expanded);
    }
};

} // namespace PrayerCardsOnModelTest

QTEST_MAIN(PrayerCardsOnModelTest::tst_PrayerCardsOnModel)
#include "tst_PrayerCardsOnModel.moc"
