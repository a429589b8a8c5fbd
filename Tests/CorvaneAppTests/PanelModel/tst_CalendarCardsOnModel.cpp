#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "PanelOnModel.h"

#include "CorvanePanelUI/Cards/Calendar/CalendarCardModel.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CalendarCardsOnModelTest {

/// A settings file in `folder` with `module` alone in the deck, plus `extra` settings.
QString homeWith(const QTemporaryDir &folder, const QString &module, const QVariantHash &extra = {})
{
    const QString settings = folder.filePath(u"settings.json"_s);
    SettingsStore store(settings);
    store.set(u"moduleOrder"_s, QStringList{module});
    store.set(u"enabledModules"_s, QStringList{module});
    store.set(u"lyricsExtensionMigrated"_s, true);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        store.set(it.key(), it.value());
    return store.flush() ? settings : QString();
}

/// The calendar and reminder cards in the open panel on the application's model: each shows
/// the model's own feature, none is a stand-in, and the reminder's cancel reaches its feature.
class tst_CalendarCardsOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theCalendarCardShowsTheModelsCalendar();
    void theReminderCardShowsTheModelsReminder();
};

void tst_CalendarCardsOnModel::theCalendarCardShowsTheModelsCalendar()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = homeWith(folder, u"calendar"_s);
    QVERIFY(!settings.isEmpty());

    PanelOnModel panel(settings);
    AbstractAppModel &model = panel.model;
    QVERIFY(panel.expandUnderPointer());
    QQuickItem *root = panel.controller.rootView();
    QTRY_VERIFY(findItemNamed(root, u"calendarContent"_s));
    QVERIFY(!findItemNamed(root, u"placeholderTitle"_s));
    QQuickItem *card = findItemNamed(root, u"calendarContent"_s)->parentItem();
    QCOMPARE(card->property("calendar").value<QObject *>(), model.calendar());
    // What the card shows follows the feature's state.
    auto *shown = card->property("model").value<QObject *>();
    QVERIFY(shown);
    QTRY_COMPARE(shown->property("content").toInt(),
                 int(CalendarCardModel::content(model.calendar()->state()->calendarTimeline(),
                                                model.calendar()->state()->calendar(), model.calendar()->now())));
}

void tst_CalendarCardsOnModel::theReminderCardShowsTheModelsReminder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = homeWith(folder, u"reminder"_s, {{u"reminderTitle"_s, u"Stretch"_s}});
    QVERIFY(!settings.isEmpty());

    PanelOnModel panel(settings);
    AbstractAppModel &model = panel.model;
    QCOMPARE(model.reminder()->state()->reminderTitle(), u"Stretch"_s);
    model.reminder()->armReminder(30);
    QVERIFY(model.reminder()->state()->reminderDate());

    QVERIFY(panel.expandUnderPointer());
    QQuickWindow &window = panel.controller.panel();
    QQuickItem *root = panel.controller.rootView();
    QTRY_COMPARE(panel.textOf(u"reminderTitle"_s), u"Stretch"_s);
    // Thirty minutes ahead, less what has passed since.
    QTRY_VERIFY(panel.textOf(u"reminderCountdown"_s) == u"30:00"_s || panel.textOf(u"reminderCountdown"_s).startsWith(u"29:"_s));
    QVERIFY(!findItemNamed(root, u"placeholderTitle"_s));

    // The deck may still be sliding into place as the panel opens, so the click goes where the
    // button is now until the feature has it.
    QQuickItem *cancel = findItemNamed(root, u"reminderCancel"_s);
    QVERIFY(cancel);
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        if (!model.reminder()->state()->reminderDate())
            return true;
        QTest::mouseClick(&window, Qt::LeftButton, {}, cancel->mapToScene(cancel->boundingRect().center()).toPoint());
        return !model.reminder()->state()->reminderDate();
    }(), 10'000);
    QTRY_VERIFY(findItemNamed(root, u"reminderPresets"_s)->isVisible());

    const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window.grabWindow().save(shots + u"/calendar-cards-on-model.png"_s);
}

} // namespace CalendarCardsOnModelTest

QTEST_MAIN(CalendarCardsOnModelTest::tst_CalendarCardsOnModel)
#include "tst_CalendarCardsOnModel.moc"
