/*
 * Tests the file shelf of an AppModel: dropping, removing, clearing, opening, revealing and
 * sharing URLs. A test builds its own ShelfFixture, whose temporary folder holds real files
 * because a dropped path that does not exist is skipped. Calls go to the model, and the outcome is
 * read from its list, from the "shelfItems" strings in the settings, or from what the fake
 * factory's desktop actions recorded. Checking both list and settings catches a change that
 * updates one and forgets the other.
 */
#include "CorvaneCore/State/AppModel.h"
#include "FakeAppModelFactory.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace FileShelfTest {

namespace {

/// A model on fakes and a folder of files named a, b, c, d and a folder "box".
struct ShelfFixture {
    // Borrowed: ownership moves to the model at construction, so use it only while `model` lives.
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AppModel> model;
    // Deleted from disk with the fixture. As the last member it is destroyed before the model is.
    QTemporaryDir folder;

    ShelfFixture()
    {
        // The raw pointer has to be taken before the move, which leaves `made` null.
        auto made = std::make_unique<FakeAppModelFactory>();
        factory = made.get();
        model = std::make_unique<AppModel>(std::move(made));
        for (const char *name : {"a", "b", "c", "d"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the test file %s", name);
        }
        QDir(folder.path()).mkdir(u"box"_s);
    }

    [[nodiscard]] SettingsStore &store() const { return model->defaults(); }

    /// The file `name` of the folder.
    [[nodiscard]] QUrl url(const QString &name) const { return QUrl::fromLocalFile(folder.filePath(name)); }

    /// The shelf as file names.
    [[nodiscard]] QStringList names() const
    {
        // relativeFilePath() cleans its argument, so a shelf entry spelled box/../b would read as
        // "b" here. The comparison with the stored paths in dropping() is what pins the spelling.
        QStringList result;
        for (const QUrl &entry : model->shelfItems())
            result.append(QDir(folder.path()).relativeFilePath(entry.toLocalFile()));
        return result;
    }
};

} // namespace

// QtTest runs the slots in this order and finds a slot's rows by the _data suffix, so renaming one
// of a pair means renaming both.
class tst_FileShelf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropping_data();
    void dropping();
    void removingAndClearing();
    void openAndRevealOnlyLocalFiles();
    void sharing();
};

void tst_FileShelf::dropping_data()
{
    // Lists are newest first, except `dropped`, which is in drop order. A drop reads as if its
    // files were put at the front in turn: with limit 2, a, b, c gives a, then b a, then c b, as a
    // falls off the end.
    QTest::addColumn<QStringList>("shelf");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("three files on an empty shelf of limit 2")
        << QStringList() << 2 << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"c"_s, u"b"_s};
    QTest::newRow("a batch lands in reverse, newest first")
        << QStringList{u"d"_s} << 8 << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s, u"d"_s};
    QTest::newRow("a file dropped again moves to the front")
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << 8 << QStringList{u"c"_s} << QStringList{u"c"_s, u"a"_s, u"b"_s};
    // b goes to the front, then a, which gives the starting order again with no doubled entry. The
    // folder "box" exists, so the odd path also resolves on disk.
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

void tst_FileShelf::dropping()
{
    QFETCH(QStringList, shelf);
    QFETCH(int, limit);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    QList<QUrl> initial;
    for (const QString &name : shelf)
        initial.append(fixture.url(name));
    model.setShelfItems(initial);
    // The qualified name calls the setter of the AppModelState base directly, without virtual
    // dispatch.
    model.AppModelState::setShelfLimit(limit);
    QList<QUrl> urls;
    for (const QString &name : dropped)
        urls.append(fixture.url(name));

    model.addShelfItems(urls);

    QCOMPARE(fixture.names(), expected);
    // The settings hold cleaned absolute paths as plain strings, not URLs.
    QStringList paths;
    for (const QString &name : expected)
        paths.append(QDir::cleanPath(fixture.folder.filePath(name)));
    // Written also when nothing was added.
    QCOMPARE(fixture.store().stringList(u"shelfItems"_s), std::optional<QStringList>(paths));
}

void tst_FileShelf::removingAndClearing()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    model.addShelfItems({fixture.url(u"a"_s), fixture.url(u"b"_s), fixture.url(u"c"_s)});
    // The drop left c, b, a. The other spelling of b must still match the entry.
    model.removeShelfItem(fixture.url(u"box/../b"_s));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(fixture.names(), (QStringList{u"c"_s, u"a"_s}));
    QCOMPARE(fixture.store().stringList(u"shelfItems"_s)->size(), 2);

    // A file that is gone from the disk stays until removed.
    QVERIFY(QFile::remove(fixture.folder.filePath(u"a"_s)));
    // A web address ending in /c must not take out the local file c.
    model.removeShelfItem(QUrl(u"https://example.com/c"_s));
    QCOMPARE(fixture.names(), (QStringList{u"c"_s, u"a"_s}));
    model.removeShelfItem(fixture.url(u"a"_s));
    QCOMPARE(fixture.names(), QStringList{u"c"_s});

    model.clearShelf();
    QVERIFY(model.shelfItems().isEmpty());
    // Clearing stores an empty list. A missing key would give an empty optional and fail here.
    QCOMPARE(fixture.store().stringList(u"shelfItems"_s), std::optional<QStringList>(QStringList()));
}

void tst_FileShelf::openAndRevealOnlyLocalFiles()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    model.openShelfItem(QUrl(u"https://example.com/run.sh"_s));
    model.revealShelfItem(QUrl(u"smb://server/share/a"_s));
    // Nothing reached the desktop (the actions were not even made).
    QVERIFY(!fixture.factory->fileActions || fixture.factory->fileActions->opened.isEmpty());

    // The path is cleaned before it is handed on, so the recorded URL is plain a.
    model.openShelfItem(fixture.url(u"box/../a"_s));
    model.revealShelfItem(fixture.url(u"b"_s));
    // Checked before the dereferences below, as the actions may not exist until first used.
    QVERIFY(fixture.factory->fileActions);
    QCOMPARE(fixture.factory->fileActions->opened, QList<QUrl>{fixture.url(u"a"_s)});
    QCOMPARE(fixture.factory->fileActions->revealed, QList<QUrl>{fixture.url(u"b"_s)});
}

// The returned string is the message to report, and empty means there is none. An empty list gives
// no message even with the flag set, and one file without the flag gives none either.
void tst_FileShelf::sharing()
{
    ShelfFixture fixture;
    AppModel &model = *fixture.model;
    QCOMPARE(model.shareShelfItems({}, true), QString());
    QCOMPARE(model.shareShelfItems({fixture.url(u"a"_s)}, true), u"AirDrop is not available on this system"_s);
    QCOMPARE(model.shareShelfItems({fixture.url(u"a"_s)}), QString());
}

} // namespace FileShelfTest

// Makes a QCoreApplication, so the tests need no display. Code that needs QGuiApplication cannot
// be used in them.
QTEST_GUILESS_MAIN(FileShelfTest::tst_FileShelf)
#include "tst_FileShelf.moc"
