#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "PanelOnModel.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PersonalCardsOnModelTest {

/// The to-do, notes, reading, currency, league table and fixtures cards in the open panel on
/// the application's model: each shows the model's own data, none is a stand-in, and a card's
/// action reaches the model.
class tst_PersonalCardsOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theCardsShowTheModelsData();
};

void tst_PersonalCardsOnModel::theCardsShowTheModelsData()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(u"settings.json"_s);
    {
        const QStringList modules{u"todo"_s, u"notes"_s, u"books"_s, u"currency"_s, u"leagueTable"_s, u"fixtures"_s};
        SettingsStore store(settings);
        store.set(u"moduleOrder"_s, modules);
        store.set(u"enabledModules"_s, modules);
        store.set(u"lyricsExtensionMigrated"_s, true);
        store.set(u"notes"_s, QStringList{u"Call the plumber"_s});
        QVERIFY(store.flush());
    }

    PanelOnModel panel(settings);
    AbstractAppModel &model = panel.model;
    model.todo()->addActiveListTodo(u"Water the plants"_s);
    model.books()->state()->setReadingBooks({ReadingBook{.bookID = u"dune"_s, .title = u"Dune"_s,
                                                         .author = u"Frank Herbert"_s, .totalPages = 600,
                                                         .currentPage = 150, .coverURL = std::nullopt,
                                                         .updatedAt = QDateTime::currentDateTimeUtc()}});
    model.markets()->state()->setCurrencyRates({CurrencyRate{.symbol = u"MYR"_s, .rate = 4.5}, CurrencyRate{.symbol = u"EUR"_s, .rate = 0.9}});
    model.football()->state()->setLeagueTable({LeagueRow{.position = 1, .team = u"Rovers"_s, .abbr = u"ROV"_s, .played = 3, .points = 9}});

    QVERIFY(panel.expandUnderPointer());
    QQuickWindow &window = panel.controller.panel();
    QQuickItem *root = panel.controller.rootView();

    QTRY_COMPARE(panel.textOf(u"taskTitle"_s), u"Water the plants"_s);
    QTRY_COMPARE(panel.textOf(u"noteText"_s), u"Call the plumber"_s);
    QTRY_COMPARE(panel.textOf(u"bookTitle"_s), u"Dune"_s);
    QTRY_COMPARE(panel.textOf(u"pageText"_s), u"150 of 600"_s);
    QTRY_COMPARE(panel.textOf(u"rateLine"_s), u"1 USD = 4.500 MYR · ECB live rate"_s);
    QTRY_COMPARE(panel.textOf(u"abbr"_s), u"ROV"_s);
    QTRY_COMPARE(panel.textOf(u"leagueLabel"_s), u"PL TABLE"_s);
    QVERIFY(!findItemNamed(root, u"placeholderTitle"_s));

    // The fixtures card has no matches yet and no fetch time: the loading line.
    QTRY_VERIFY(findItemNamed(root, u"fixturesStatus"_s) && findItemNamed(root, u"fixturesStatus"_s)->isVisible());

    // A click on the task's row goes to the model. The deck may still be sliding into place
    // as the panel opens, so the click goes where the row is now until the model has it.
    QQuickItem *title = findItemNamed(root, u"taskTitle"_s);
    QVERIFY(title);
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        if (model.todo()->state()->todoItems().constFirst().isDone)
            return true;
        QTest::mouseClick(&window, Qt::LeftButton, {}, title->mapToScene(QPointF(4, title->height() / 2)).toPoint());
        return model.todo()->state()->todoItems().constFirst().isDone;
    }(), 10'000);

    const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window.grabWindow().save(shots + u"/personal-cards-on-model.png"_s);
}

} // namespace PersonalCardsOnModelTest

QTEST_MAIN(PersonalCardsOnModelTest::tst_PersonalCardsOnModel)
#include "tst_PersonalCardsOnModel.moc"
