/*
 * Runs the file shelf feature against a real temporary folder and looks at the outcome in the
 * state's list, the settings store, the trace of actions, the recorded desktop calls or the
 * clipboard. Each test builds its own ShelfFlow, so no shelf carries over from one test to the
 * next. Lists run newest first: additions go to the front and the limit cuts from the end.
 * Building a ShelfFlow does not read the settings, so a test about stored values has to fill the
 * store first and then call load().
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "FakeDesktopFiles.h"

#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace FileShelfFeatureTest {

namespace {

/// The feature on settings in memory, its desktop file actions recorded and made only when
/// first asked for, over a folder of files named a, b, c, d and a folder "box".
struct ShelfFlow {
    // Members are destroyed in reverse order, so the feature goes before the recorded file actions
    // it may refer to and before the context it was built on. Keep `context` and `files` above
    // `feature`.
    FeatureTestContext context;
    std::unique_ptr<FakeDesktopFiles> files;
    std::unique_ptr<FileShelfFeature> feature;
    QTemporaryDir folder;

    // The folder member exists before this body runs, so the files can be written at once;
    // QTemporaryDir deletes them again with the flow.
    ShelfFlow()
    {
        for (const char *name : {"a", "b", "c", "d"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            // qFatal ends the whole run. A failed QVERIFY would only return from this constructor
            // and let the test go on without its files.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the test file %s", name);
        }
        // The folder serves twice: as an entry of its own, and as the real directory behind
        // spellings such as "box/../b".
        QDir(folder.path()).mkdir(u"box"_s);
        // The lambda captures `this`, so a flow must stay where it was built. Until the feature
        // calls it, `files` is null, which is how a test can tell that no desktop action was asked
        // for.
        feature = std::make_unique<FileShelfFeature>(context.context(), [this]() -> DesktopFiles & {
            if (!files)
                files = std::make_unique<FakeDesktopFiles>();
            return *files;
        });
    }

    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    // The const of a flow does not reach through the pointer, so tests can write to the state from
    // here, which they do to set up a shelf without any feature action.
    [[nodiscard]] FileShelfState &state() const { return *feature->state(); }

    /// The file `name` of the folder.
    [[nodiscard]] QUrl url(const QString &name) const { return QUrl::fromLocalFile(folder.filePath(name)); }
    [[nodiscard]] QList<QUrl> urls(const QStringList &names) const
    {
        QList<QUrl> result;
        for (const QString &name : names)
            result.append(url(name));
        return result;
    }
    /// The cleaned paths of `names`, as the shelf stores them.
    [[nodiscard]] QStringList paths(const QStringList &names) const
    {
        // Cleaning resolves the dots in the text of the path: "box/../b" becomes the folder's path
        // followed by "/b".
        QStringList result;
        for (const QString &name : names)
            result.append(QDir::cleanPath(folder.filePath(name)));
        return result;
    }

    /// Reads the shelf from the settings as a launch does.
    void load() const { feature->load(SettingsReader(store())); }

    /// The shelf as file names.
    [[nodiscard]] QStringList names() const
    {
        // The folder's own path is random, so it is taken off again: an entry for <folder>/a reads
        // "a" and compares with the plain names in the tests.
        QStringList result;
        for (const QUrl &entry : state().shelfItems())
            result.append(QDir(folder.path()).relativeFilePath(entry.toLocalFile()));
        return result;
    }
    // The optional keeps "no list" apart from an empty list; a cleared shelf is expected to be the
    // latter.
    [[nodiscard]] std::optional<QStringList> storedShelf() const { return store().stringList(u"shelfItems"_s); }
};

} // namespace

/// The file shelf on its feature: what goes on the shelf and in which order, the limit, what
/// is stored and read again, the desktop's file actions and the clipboard, and a state the
/// views cannot write.
class tst_FileShelfFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adding_data()
    {
        // Qt Test runs adding() once for each row. Column names and types must match the QFETCH
        // lines there, and the values of a row must follow the order of the columns.
        QTest::addColumn<QStringList>("shelf");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("expected");
        // The batch alone would read c, b, a; with a limit of 2 the end is cut, so a, the first
        // one dropped, is the one to go.
        QTest::newRow("three files on an empty shelf of limit 2")
            << QStringList() << 2 << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"c"_s, u"b"_s};
        QTest::newRow("a batch lands in reverse, newest first")
            << QStringList{u"d"_s} << 8 << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s, u"d"_s};
        QTest::newRow("a file dropped again moves to the front")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << 8 << QStringList{u"c"_s} << QStringList{u"c"_s, u"a"_s, u"b"_s};
        // Traced: the shelf a, b takes b again and reads b, a, then takes a again and reads a, b.
        // Both entries moved, yet the result looks like the start.
        QTest::newRow("another spelling of the same path counts once")
            << QStringList{u"a"_s, u"b"_s} << 8 << QStringList{u"box/../b"_s, u"./a"_s} << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("the same file twice in one drop")
            << QStringList() << 8 << QStringList{u"a"_s, u"a"_s} << QStringList{u"a"_s};
        QTest::newRow("a missing file is skipped")
            << QStringList{u"a"_s} << 8 << QStringList{u"gone"_s} << QStringList{u"a"_s};
        QTest::newRow("a folder is kept") << QStringList() << 8 << QStringList{u"box"_s} << QStringList{u"box"_s};
        QTest::newRow("the oldest go first past the limit")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << 3 << QStringList{u"d"_s} << QStringList{u"d"_s, u"a"_s, u"b"_s};
    }
    void adding()
    {
        QFETCH(QStringList, shelf);
        QFETCH(int, limit);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, expected);
        ShelfFlow f;
        // Set on the state and not through the feature, so the trace below holds addShelfItems
        // alone. It also lets a row use limit 2, which the feature's setShelfLimit would raise to
        // 3.
        f.state().setShelfItems(f.urls(shelf));
        f.state().setShelfLimit(limit);

        f.feature->addShelfItems(f.urls(dropped));

        QCOMPARE(f.names(), expected);
        // Written also when nothing was added.
        QCOMPARE(f.storedShelf(), std::optional<QStringList>(f.paths(expected)));
        QCOMPARE(f.context.traced, QStringList{u"addShelfItems"_s});
    }

    void aDropAddsEachFileOnItsOwn()
    {
        ShelfFlow f;
        // Made after the flow and just before the drop, so the count covers the drop's own changes
        // only.
        QSignalSpy changes(f.feature->state(), &FileShelfState::shelfItemsChanged);
        // A web address, and the first file again under two spellings.
        f.feature->dropShelfFiles({f.url(u"a"_s), QUrl(u"https://example.org/etc/hosts"_s), f.url(u"b"_s),
                                   f.url(u"box/../a"_s), f.url(u"a"_s)});
        // The first mention of a file decides its place. Had the later spellings of a been added
        // again, a would have moved to the front and the list would read a, b.
        QCOMPARE(f.names(), (QStringList{u"b"_s, u"a"_s}));
        // One addition per file, so each can light up its row.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(f.context.traced, (QStringList{u"dropShelfFiles"_s, u"addShelfItems"_s, u"addShelfItems"_s}));
        QCOMPARE(f.storedShelf(), std::optional<QStringList>(f.paths({u"b"_s, u"a"_s})));
    }

    void removingAndClearing()
    {
        ShelfFlow f;
        // The shelf now reads c, b, a. The removal that follows names b by another spelling, so
        // entries are matched by cleaned path.
        f.feature->addShelfItems(f.urls({u"a"_s, u"b"_s, u"c"_s}));
        f.feature->removeShelfItem(f.url(u"box/../b"_s));
        QCOMPARE(f.names(), (QStringList{u"c"_s, u"a"_s}));
        QCOMPARE(f.storedShelf()->size(), 2);

        // A file that is gone from the disk stays until removed.
        QVERIFY(QFile::remove(f.folder.filePath(u"a"_s)));
        // The address ends in "c", but it is not a local file, so the entry c stays.
        f.feature->removeShelfItem(QUrl(u"https://example.com/c"_s));
        QCOMPARE(f.names(), (QStringList{u"c"_s, u"a"_s}));
        // Removing does not need the file on disk, unlike adding, which skips a missing one.
        f.feature->removeShelfItem(f.url(u"a"_s));
        QCOMPARE(f.names(), QStringList{u"c"_s});

        f.feature->clearShelf();
        QVERIFY(f.state().shelfItems().isEmpty());
        // Clearing stores an empty list; the key is not left without a value.
        QCOMPARE(f.storedShelf(), std::optional<QStringList>(QStringList()));
    }

    void limit_data()
    {
        // The values are written as qint64 because Qt Test wants the exact type of the column; a
        // plain 5 would be an int. The rows show the range 3 to 20.
        QTest::addColumn<qint64>("asked");
        QTest::addColumn<qint64>("kept");
        QTest::newRow("within the range") << qint64(5) << qint64(5);
        QTest::newRow("above the range") << qint64(99) << qint64(20);
        QTest::newRow("below the range") << qint64(1) << qint64(3);
    }
    void limit()
    {
        QFETCH(qint64, asked);
        QFETCH(qint64, kept);
        ShelfFlow f;
        const QStringList all{u"d"_s, u"c"_s, u"b"_s, u"a"_s, u"box"_s};
        // Added in the opposite order of `all`, since the last one added comes first on the shelf.
        f.feature->addShelfItems(f.urls({u"box"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
        QCOMPARE(f.names().size(), 5);

        f.feature->setShelfLimit(asked);

        QCOMPARE(f.state().shelfLimit(), kept);
        QCOMPARE(f.store().value(u"shelfLimit"_s), std::optional<QVariant>(QVariant(kept)));
        // Newest first: the oldest leave the shelf, the files themselves stay.
        const QStringList expected = all.first(std::min<qsizetype>(kept, 5));
        // Asked for 1, the limit becomes 3: d, c, b stay while a and box leave. With 5 or 20 all
        // five entries fit.
        QCOMPARE(f.names(), expected);
        QCOMPARE(f.storedShelf(), std::optional<QStringList>(f.paths(expected)));
        QVERIFY(QFile::exists(f.folder.filePath(u"box"_s)));
        // The limit holds for later additions.
        f.feature->addShelfItems({f.url(u"box"_s)});
        // At limit 3, box had left and comes back as a new entry, so another has to go. In the
        // other rows it is still there and only moves to the front.
        QVERIFY(f.names().size() <= kept);
    }

    void load_data()
    {
        // A number outside 3 to 20 is read as the nearest bound, while an absent or unreadable one
        // gives the default of 8.
        QTest::addColumn<QVariant>("limit"); // invalid: none stored
        QTest::addColumn<qint64>("expectedLimit");
        QTest::newRow("nothing stored") << QVariant() << qint64(8);
        QTest::newRow("in the range") << QVariant(12) << qint64(12);
        QTest::newRow("above the range") << QVariant(50) << qint64(20);
        QTest::newRow("below the range") << QVariant(1) << qint64(3);
        QTest::newRow("not a number") << QVariant(u"many"_s) << qint64(8);
    }
    void load()
    {
        QFETCH(QVariant, limit);
        QFETCH(qint64, expectedLimit);
        ShelfFlow f;
        if (limit.isValid())
            QVERIFY(f.store().set(u"shelfLimit"_s, limit));
        // Stored as plain paths, and a file URL text as older shelves may hold; one gone.
        const QStringList stored{f.folder.filePath(u"c"_s), f.folder.filePath(u"gone"_s), f.url(u"a"_s).toString(),
                                 f.folder.filePath(u"box"_s), f.folder.filePath(u"b"_s), f.folder.filePath(u"d"_s)};
        // Six entries go in, one of them without a file on disk, and one written as a URL instead
        // of a path.
        QVERIFY(f.store().set(u"shelfItems"_s, stored));

        f.load();

        QCOMPARE(f.state().shelfLimit(), expectedLimit);
        // Only files there now, in the stored order, not cut to the limit.
        QCOMPARE(f.names(), (QStringList{u"c"_s, u"a"_s, u"box"_s, u"b"_s, u"d"_s}));
        // The stored values stay as they were until the shelf changes.
        QCOMPARE(f.storedShelf(), std::optional<QStringList>(stored));
        // The limit is corrected in the state only: a stored 50 reads as 20 but is still 50 in the
        // settings.
        QCOMPARE(f.store().value(u"shelfLimit"_s), limit.isValid() ? std::optional<QVariant>(limit) : std::nullopt);
        QVERIFY(f.context.traced.isEmpty());
    }

    void openAndRevealOnlyLocalFiles()
    {
        ShelfFlow f;
        f.feature->openShelfItem(QUrl(u"https://example.com/run.sh"_s));
        f.feature->revealShelfItem(QUrl(u"smb://server/share/a"_s));
        // Nothing reached the desktop (the actions were not even made).
        QVERIFY(!f.files);

        // The recorded address is the cleaned one, so "box/../a" arrives at the desktop as a.
        f.feature->openShelfItem(f.url(u"box/../a"_s));
        f.feature->revealShelfItem(f.url(u"b"_s));
        QVERIFY(f.files);
        QCOMPARE(f.files->opened, QList<QUrl>{f.url(u"a"_s)});
        QCOMPARE(f.files->revealed, QList<QUrl>{f.url(u"b"_s)});
    }

    void sharing()
    {
        ShelfFlow f;
        // The returned text is a message for the user, empty when there is nothing to report. An
        // empty selection is answered before availability matters, so even `true` gives no message
        // here.
        QCOMPARE(f.feature->shareShelfItems({}, true), QString());
        QCOMPARE(f.feature->shareShelfItems({f.url(u"a"_s)}, true), u"AirDrop is not available on this system"_s);
        QCOMPARE(f.feature->shareShelfItems({f.url(u"a"_s)}), QString());
    }

    void copyPutsTheAddressesOnTheClipboard()
    {
        ShelfFlow f;
        // These files are not created by the test; copying takes the addresses as given. The order
        // b, a shows that they are not sorted.
        const QList<QUrl> files{QUrl::fromLocalFile(u"/tmp/b.txt"_s), QUrl::fromLocalFile(u"/tmp/a.txt"_s)};
        f.feature->copyShelfPaths(files);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->urls(), files);
    }

    void reorderingNotifiesAndTheListFollows()
    {
        ShelfFlow f;
        const QList<QUrl> first = f.urls({u"a"_s, u"b"_s});
        f.state().setShelfItems(first);
        QSignalSpy changes(f.feature->state(), &FileShelfState::shelfItemsChanged);
        // Writing an equal list sends no signal. The same two files in another order are a
        // different list and send one.
        f.state().setShelfItems(first);
        QCOMPARE(changes.count(), 0);
        f.state().setShelfItems({first[1], first[0]});
        QCOMPARE(changes.count(), 1);
        QAbstractItemModel *rows = f.state().shelfItemsModel();
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 2);
        // The role number is looked up by its name, "modelData", so the test does not depend on
        // how the model numbers its roles. Row 0 must now be b.
        QCOMPARE(rows->data(rows->index(0, 0), rows->roleNames().key("modelData")).toUrl(), first[1]);
    }

    void stateIsReadOnlyToViews()
    {
        ShelfFlow f;
        f.feature->addShelfItems({f.url(u"a"_s)});
        // 12 lies inside the allowed range, so a limit that stays at 8 shows that the write was
        // refused and not corrected.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "FileShelfState", "state.shelfLimit = 12");
        QCOMPARE(f.state().shelfLimit(), 8);
        QCOMPARE(f.names(), QStringList{u"a"_s});
    }
};

} // namespace FileShelfFeatureTest

// Provides main() with an application object, which the clipboard test needs. The .moc include has
// to follow because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(FileShelfFeatureTest::tst_FileShelfFeature)
#include "tst_FileShelfFeature.moc"
