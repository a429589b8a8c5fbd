/*
 * Runs the books feature against a settings store and a search service that finds nothing, and
 * checks both the shelf in the state and what was written under its keys. The tests either put
 * books straight into the state or add them through the feature, then act through the feature's
 * calls. Those about launches work on a settings file in a temporary folder, which a second flow
 * or a restart reads again.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Books/NullBookService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMetaProperty>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace BooksFeatureTest {

namespace {

// Uses the id as the title too and sets the stamp to 08:00 UTC plus the given minute, so books
// made with different minutes differ in age. A total of 0 stands for a book without a page count.
ReadingBook book(const QString &id, qint64 total, qint64 page, int updatedMinute)
{
    return ReadingBook{.bookID = id,
                       .title = id,
                       .author = u"Author"_s,
                       .totalPages = total,
                       .currentPage = page,
                       .coverURL = std::nullopt,
                       .updatedAt = QDateTime(QDate(2026, 2, 1), QTime(8, updatedMinute), Qt::UTC)};
}

/// The feature on a search that finds nothing, on settings in memory or in a file; `restart()`
/// makes it anew on the same settings, as at the next launch, and reads them.
struct BooksFlow {
    FeatureTestContext context;
    NullBookService service;
    // Last of the members, so it is destroyed first, while the context and the service it was
    // built on still exist.
    std::unique_ptr<BooksFeature> feature;

    explicit BooksFlow(const QString &path = {})
    {
        // The store must be replaced before the feature is made, since both the context handed
        // over and the load take it from here. An empty path keeps the store the context came
        // with.
        if (!path.isEmpty())
            context.settings = std::make_unique<SettingsStore>(path);
        restart();
    }

    void restart()
    {
        // The new feature is complete before the assignment destroys the old one; the settings
        // store stays the same throughout, and so carries the shelf over.
        feature = std::make_unique<BooksFeature>(context.context(), service);
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    [[nodiscard]] BooksState &state() const { return *feature->state(); }
};

} // namespace

// The books feature on its own: the card's page steps and book switch, what the shelf keeps
// across launches, and what it does with a stored shelf it cannot read.
class tst_BooksFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageSteps_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("shown");
        // 5 - 10 would be -5 and is held at 0; in the next row 295 + 10 would be 305 and is held
        // at 300.
        QTest::newRow("back from page 5 stops at 0") << qint64(300) << qint64(5) << qint64(-10) << qint64(0);
        QTest::newRow("forward from 295 of 300 stops at 300") << qint64(300) << qint64(295) << qint64(10) << qint64(300);
        // A total of 0 sets no limit, so 12 + 10 gives 22 instead of being cut to 0.
        QTest::newRow("no page count: no upper end") << qint64(0) << qint64(12) << qint64(10) << qint64(22);
    }

    void pageSteps()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, page);
        QFETCH(qint64, step);
        QFETCH(qint64, shown);
        BooksFlow flow;
        flow.state().setReadingBooks({book(u"b"_s, total, page, 0)});
        flow.feature->bumpBookPages(u"b"_s, step);
        QCOMPARE(flow.state().readingBooks().constFirst().currentPage, shown);
        // Stamped now, and the whole shelf written.
        QCOMPARE(flow.state().readingBooks().constFirst().updatedAt, FeatureTestContext::origin());
        // Decodes the stored bytes and compares them with the list in the state, so a field lost
        // or altered in writing would show.
        QCOMPARE(Json::decodeBytes<QList<ReadingBook>>(*flow.store().data(u"readingBooks"_s)).value(),
                 flow.state().readingBooks());
    }

    void switchingWrapsRound()
    {
        BooksFlow flow;
        // The minutes rise from a to c. From b the first switch goes to c and the second, past the
        // end, back to a; the id is also written to the settings.
        flow.state().setReadingBooks({book(u"a"_s, 10, 1, 0), book(u"b"_s, 10, 2, 1), book(u"c"_s, 10, 3, 2)});
        flow.state().setActiveBookID(u"b"_s);
        flow.feature->cycleActiveBook();
        QCOMPARE(flow.state().activeBookID(), std::optional<QString>(u"c"_s));
        flow.feature->cycleActiveBook();
        QCOMPARE(flow.state().activeBookID(), std::optional<QString>(u"a"_s));
        QCOMPARE(flow.store().string(u"activeBookID"_s), std::optional<QString>(u"a"_s));
    }

    void theCardAsksForTheShelfPage()
    {
        BooksFlow flow;
        QSignalSpy asked(&flow.context.requests, &FeatureRequests::dashboardPageRequested);
        flow.feature->openDashboardPage(u"Extensions"_s);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.constFirst().constFirst().toString(), u"Extensions"_s);
    }

    void readsBackAcrossARestart()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        QList<ReadingBook> shelf;
        {
            // The inner scope ends this flow before the next one opens the same file, so nothing
            // but the file links the two.
            BooksFlow flow(path);
            flow.feature->addManualBook(u"Kindred"_s, u"Octavia Butler"_s, 310);
            flow.feature->addManualBook(u"Dune"_s, u"Frank Herbert"_s, 600);
            flow.feature->setBookPage(flow.state().readingBooks().constFirst().bookID, 42);
            shelf = flow.state().readingBooks();
            // Forces the write to disk, and checks that it worked, before the file is read again.
            QVERIFY(flow.store().flush());
        }
        BooksFlow next(path);
        QCOMPARE(next.state().readingBooks(), shelf);
        // The book added last, Dune, became the active one, and setting a page on the other did
        // not change that.
        QCOMPARE(next.state().activeBookID(), std::optional<QString>(shelf.constLast().bookID));
        QCOMPARE(next.feature->activeBook()->title, u"Dune"_s);
    }

    void anUnreadableShelfIsKeptAside()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BooksFlow flow(folder.filePath(u"settings.json"_s));
        // Valid JSON, but the entry has no updatedAt, so it does not decode as a shelf.
        const QByteArray stored(R"([{"bookID":"x","title":"A","author":"B","totalPages":1,"currentPage":0}])");
        flow.store().set(u"readingBooks"_s, stored);

        // The flow's first load found no shelf; this second one is what meets the stored bytes.
        flow.restart();

        QVERIFY(flow.state().readingBooks().isEmpty());
        const QStringList backups = QDir(folder.filePath(u"backups"_s)).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QFile copy(folder.filePath(u"backups/"_s + backups.constFirst()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), stored);
        // The copy is in addition to the original: the bytes under the key are left as they were,
        // not replaced by an empty shelf.
        QCOMPARE(flow.store().data(u"readingBooks"_s).value(), stored);
    }

    void viewsCannotWriteTheState()
    {
        BooksFlow flow;
        // The flag starts out false, so a write that got through would be seen in the next check.
        ReadOnlyStateCheck::assignFromView(&flow.state(), "BooksState", "state.bookSearching = true");
        QVERIFY(!flow.state().bookSearching());
    }
};

} // namespace BooksFeatureTest

// Needs no windows, so it runs with a core application and no display.
QTEST_GUILESS_MAIN(BooksFeatureTest::tst_BooksFeature)
#include "tst_BooksFeature.moc"
