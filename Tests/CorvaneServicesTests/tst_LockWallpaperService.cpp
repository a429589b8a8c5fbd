/*
 * Checks how album art is put on the desktop and how the user's own picture is kept and put back,
 * with desktop and settings in memory but real files in an isolated folder. An apply first copies
 * the current picture into the service's folder and records the copy with its display options
 * under one settings key; then it writes the art and shows it. A restore shows the recorded copy
 * and clears the record once the desktop has accepted it. The tests guard one rule above all: the
 * user's picture must stay recoverable, whatever step fails.
 */
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include "HeldDesktopWallpaper.h"
#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;
namespace LockWallpaperServiceTest {

using Failure = LockWallpaperService::Failure;
using Screen = InMemoryDesktopWallpaper::Screen;

namespace {

// No valid image, and the tests compare the written file byte for byte, so the service must
// neither decode nor convert the art.
const QByteArray artBytes = "\x89PNG not really a jpeg, written as given";
// ignoreMessage() compares the whole text, so this must match the logged warning exactly.
const auto refusal = "refusing: current wallpaper can't be preserved";

// A failed check here returns from this helper only; the calling test carries on with its next
// line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

// A missing file or a folder reads as empty, so an empty result alone does not show that a file
// exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An empty option means that the desktop reports no value, which the service treats differently
// from 0 or false.
DesktopPictureOptions options(std::optional<quint32> scaling, std::optional<bool> clipping)
{
    DesktopPictureOptions result;
    result.scaling = scaling;
    result.allowsClipping = clipping;
    return result;
}

// The second rectangle starts 32 lower and is 32 shorter, 900 - 32 = 868, so both end at the same
// bottom edge. x sets the screens side by side.
WallpaperScreen screen(const QString &key, int x)
{
    return {key, QRect(x, 0, 1440, 900), QRect(x, 32, 1440, 868)};
}

/// How the user's picture is found before an apply.
enum class Setup {
    noScreen,
    noPicture,
    webPicture,
    missingFile,
    folderAsPicture,
    // The desktop shows a file from the service's own folder while no record says what the user
    // had before.
    ownArtShowing,
    copyCannotReplace,
};

} // namespace

class tst_LockWallpaperService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Must run before the folder is asked for. init() deletes that folder with all its
        // contents, which would otherwise be the real one of whoever runs the tests.
        TestEnvironment::isolateUserFolders();
        QVERIFY(LockWallpaperService::defaultFolder().endsWith(u"/Corvane/Wallpaper"_s));
    }

    void init()
    {
        m_pictures = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pictures->isValid());
        m_folder = LockWallpaperService::defaultFolder();
        // The folder has the same path in every test, so copies and art from the test before have
        // to be removed.
        QDir(m_folder).removeRecursively();
        m_userPicture = m_pictures->filePath(u"sunset.png"_s);
        writeFile(m_userPicture, "user picture");
        m_defaults = SettingsStore::inMemory();
        // Screen 1 shows a picture that exists, with scaling 1 and no clipping. The file for
        // screen 2 is never created: apply must leave that screen alone and so has no need to read
        // it.
        m_desktop = std::make_unique<InMemoryDesktopWallpaper>(QList<Screen>{
            {screen(u"1"_s, 0), QUrl::fromLocalFile(m_userPicture), options(1, false)},
            {screen(u"2"_s, 1440), QUrl::fromLocalFile(m_pictures->filePath(u"other.jpg"_s)), {}},
        });
        m_service = std::make_unique<LockWallpaperService>(*m_desktop, *m_defaults);
    }

    void applyRefusesWhenTheCurrentPictureCannotBeKept_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Failure>("expected");
        // With no screen there is no picture to lose, so the reason differs from the other rows
        // and no warning is logged.
        QTest::newRow("no screen") << Setup::noScreen << Failure::systemRefused;
        QTest::newRow("no picture shown") << Setup::noPicture << Failure::originalNotRestorable;
        QTest::newRow("picture on the web") << Setup::webPicture << Failure::originalNotRestorable;
        QTest::newRow("picture missing on disk") << Setup::missingFile << Failure::originalNotRestorable;
        QTest::newRow("picture is a folder") << Setup::folderAsPicture << Failure::originalNotRestorable;
        QTest::newRow("our album art showing, record lost") << Setup::ownArtShowing << Failure::originalNotRestorable;
        QTest::newRow("copy cannot be made, older copy stays") << Setup::copyCannotReplace << Failure::originalNotRestorable;
    }

    void applyRefusesWhenTheCurrentPictureCannotBeKept()
    {
        QFETCH(Setup, setup);
        QFETCH(Failure, expected);

        QList<Screen> screens = m_desktop->state();
        // Refers into the list, so it must not be used once the list has been cleared in the first
        // case.
        QUrl &picture = screens[0].picture;
        switch (setup) {
        case Setup::noScreen:
            screens.clear();
            break;
        case Setup::noPicture:
            picture = QUrl();
            break;
        case Setup::webPicture:
            // A picture on the web has no local file to copy, so it could not be put back from
            // disk later.
            picture = QUrl(u"https://example.com/sunset.jpg"_s);
            break;
        case Setup::missingFile:
            picture = QUrl::fromLocalFile(m_pictures->filePath(u"gone.jpg"_s));
            break;
        case Setup::folderAsPicture:
            // The path exists but is a folder, so checking for existence alone would not be
            // enough.
            QVERIFY(QDir().mkpath(m_pictures->filePath(u"folder.jpg"_s)));
            picture = QUrl::fromLocalFile(m_pictures->filePath(u"folder.jpg"_s));
            break;
        case Setup::ownArtShowing:
            QVERIFY(QDir().mkpath(m_folder));
            // If the art on show were taken for the user's picture, copying it would push out this
            // file, the last trace of the real one. Refusing leaves it in place.
            writeFile(m_folder + u"/original.png"_s, "the only copy of the user's picture");
            writeFile(m_folder + u"/album-0A1B2C3D-0000-4000-8000-000000000000.jpg"_s, "art");
            picture = QUrl::fromLocalFile(m_folder + u"/album-0A1B2C3D-0000-4000-8000-000000000000.jpg"_s);
            break;
        case Setup::copyCannotReplace:
            // An older copy and, where the new one must go, something that cannot be replaced.
            QVERIFY(QDir().mkpath(m_folder + u"/original.png"_s));
            writeFile(m_folder + u"/original.jpg"_s, "older copy");
            break;
        }
        m_desktop->setState(screens);
        // Names and contents are recorded before the call, so the test can show that a refusal
        // added, removed and changed nothing in the folder.
        const QStringList filesBefore = QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QByteArrayList contentsBefore;
        for (const QString &name : filesBefore)
            contentsBefore.append(readAll(m_folder + u'/' + name));

        // Announced only for the rows that log it, because QtTest fails a test whose expected
        // message never appears.
        if (expected == Failure::originalNotRestorable)
            QTest::ignoreMessage(QtWarningMsg, refusal);
        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), expected);

        QCOMPARE(m_desktop->state(), screens);
        // Stricter than comparing the state: showing the art and then putting the picture back
        // would leave the same state but count as changes.
        QCOMPARE(m_desktop->pictureChanges(), 0);
        QVERIFY(!m_service->isActive());
        QVERIFY(!m_defaults->contains(u"lockWallpaperOriginal"_s));
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
        for (qsizetype i = 0; i < filesBefore.size(); ++i)
            QCOMPARE(readAll(m_folder + u'/' + filesBefore.at(i)), contentsBefore.at(i));
    }

    void applyPreservesThePictureAndShowsTheArt_data()
    {
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<DesktopPictureOptions>("shownWith");
        QTest::addColumn<QString>("copyName");
        QTest::addColumn<quint32>("scaling");
        QTest::addColumn<bool>("clipping");
        QTest::newRow("png stretched") << u"sunset.png"_s << options(1, false) << u"original.png"_s << 1u << false;
        // Missing values become scaling 3 and clipping allowed, each on its own: scaling 2 without
        // clipping gives 2 and true, clipping false without scaling gives 3 and false. A name
        // without an extension is copied as .jpg.
        QTest::newRow("no extension, no options") << u"sunset"_s << options({}, {}) << u"original.jpg"_s << 3u << true;
        // Only the part after the last dot is kept, and its case is not changed.
        QTest::newRow("last extension kept") << u"holiday.photo.JPEG"_s << options(2, {}) << u"original.JPEG"_s << 2u << true;
        // Spaces and quotes in the user's file name must not matter, since the copy takes just the
        // extension from it.
        QTest::newRow("name with spaces and quote") << u"it's my picture.webp"_s << options({}, false)
                                                    << u"original.webp"_s << 3u << false;
    }

    void applyPreservesThePictureAndShowsTheArt()
    {
        QFETCH(QString, pictureName);
        QFETCH(DesktopPictureOptions, shownWith);
        QFETCH(QString, copyName);
        QFETCH(quint32, scaling);
        QFETCH(bool, clipping);

        const QString path = m_pictures->filePath(pictureName);
        writeFile(path, "the user's " + pictureName.toUtf8());
        QList<Screen> screens = m_desktop->state();
        screens[0].picture = QUrl::fromLocalFile(path);
        screens[0].options = shownWith;
        m_desktop->setState(screens);

        // An empty result is success; a failure would carry its reason.
        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);

        const QString copy = m_folder + u'/' + copyName;
        // The record points to the copy and not to the user's file, which may be moved or deleted
        // while the art is showing.
        const OriginalWallpaper expected{QUrl::fromLocalFile(copy), scaling, clipping};
        QCOMPARE(m_service->store().saved(), expected);
        QVERIFY(m_service->isActive());
        QCOMPARE(readAll(copy), readAll(path));
        // The picture is copied, not moved: the user's own file stays where it was.
        QVERIFY(QFile::exists(path));

        // Stored as JSON data holding the URL as an absolute URL string.
        const std::optional<QByteArray> stored = m_defaults->data(u"lockWallpaperOriginal"_s);
        QVERIFY(stored);
        const QJsonObject json = QJsonDocument::fromJson(*stored).object();
        // QJsonObject returns its keys sorted, hence this order. Without a dark picture, no fourth
        // key is written.
        QCOMPARE(json.keys(), (QStringList{u"allowsClipping"_s, u"scaling"_s, u"url"_s}));
        QCOMPARE(json.value(u"url"_s).toString(), QString::fromUtf8(QUrl::fromLocalFile(copy).toEncoded()));
        QCOMPARE(json.value(u"scaling"_s).toInteger(), qint64(scaling));
        QCOMPARE(json.value(u"allowsClipping"_s).toBool(), clipping);

        const QStringList art = QDir(m_folder).entryList({u"album-*"_s});
        QCOMPARE(art.size(), 1);
        // The art's name holds a UUID in upper case without braces, and always ends in .jpg
        // whatever the bytes are.
        static const QRegularExpression artName(
            u"^album-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.jpg$"_s);
        QVERIFY2(artName.match(art.constFirst()).hasMatch(), qPrintable(art.constFirst()));
        QCOMPARE(readAll(m_folder + u'/' + art.constFirst()), artBytes);

        const QList<Screen> after = m_desktop->state();
        QCOMPARE(after[0].picture, QUrl::fromLocalFile(m_folder + u'/' + art.constFirst()));
        // The art is shown with scaling 3 and clipping in every row; the user's own options live
        // on in the record alone.
        QCOMPARE(after[0].options, options(3, true));
        QCOMPARE(after[1], screens[1]);
    }

    void secondApplyKeepsTheFirstOriginal()
    {
        QCOMPARE(QCoro::waitFor(m_service->apply("first track")), std::nullopt);
        const std::optional<OriginalWallpaper> original = m_service->store().saved();
        const QStringList firstArt = QDir(m_folder).entryList({u"album-*"_s});

        // The desktop now shows the first track's art. Recording the current picture again would
        // replace the user's picture with that art, so the first record has to stand.
        QCOMPARE(QCoro::waitFor(m_service->apply("second track")), std::nullopt);

        QCOMPARE(m_service->store().saved(), original);
        const QStringList art = QDir(m_folder).entryList({u"album-*"_s});
        // The second track gets a file name of its own and the first track's file is deleted, so
        // the folder does not grow with every track.
        QCOMPARE(art.size(), 1);
        QVERIFY(art != firstArt);
        QCOMPARE(readAll(m_folder + u'/' + art.constFirst()), "second track");
        QCOMPARE(m_desktop->state().at(0).picture, QUrl::fromLocalFile(m_folder + u'/' + art.constFirst()));
        QCOMPARE(QDir(m_folder).entryList({u"original.*"_s}), QStringList{u"original.png"_s});
    }

    void applyReusesThePreservedCopyInPlace()
    {
        // An earlier restore put the preserved copy back as the desktop picture.
        QVERIFY(QDir().mkpath(m_folder));
        // Source and target of the copy are the same file here. Clearing the target before copying
        // would destroy the only copy.
        const QString copy = m_folder + u"/original.png"_s;
        writeFile(copy, "preserved earlier");
        QList<Screen> screens = m_desktop->state();
        screens[0].picture = QUrl::fromLocalFile(copy);
        m_desktop->setState(screens);

        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);

        QCOMPARE(m_service->store().saved()->url, QUrl::fromLocalFile(copy));
        QCOMPARE(readAll(copy), "preserved earlier");
        // The pattern has no dot, so it would also catch a leftover such as a copy under a longer
        // name.
        QCOMPARE(QDir(m_folder).entryList({u"original*"_s}), QStringList{u"original.png"_s});
    }

    void newCopyReplacesOlderCopiesOnlyOnceMade()
    {
        QVERIFY(QDir().mkpath(m_folder));
        // The user's picture is a PNG, so its copy replaces original.png, and original.jpg has a
        // different name and must be removed separately. Both may go only once the new copy
        // exists.
        writeFile(m_folder + u"/original.jpg"_s, "stale copy");
        writeFile(m_folder + u"/original.png"_s, "same name, stale content");

        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);

        QCOMPARE(QDir(m_folder).entryList({u"original*"_s}), QStringList{u"original.png"_s});
        QCOMPARE(readAll(m_folder + u"/original.png"_s), "user picture");
    }

    void damagedRecordCountsAsNothingSaved_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("not JSON") << QVariant(QByteArray("{\"url\":"));
        QTest::newRow("url missing") << QVariant(QByteArray("{\"scaling\":3,\"allowsClipping\":true}"));
        QTest::newRow("url on the web")
            << QVariant(QByteArray("{\"url\":\"https://example.com/a.jpg\",\"scaling\":3,\"allowsClipping\":true}"));
        // Scaling is an unsigned 32-bit number. Converted blindly, -1 would wrap to 4294967295
        // instead of being rejected.
        QTest::newRow("scaling negative")
            << QVariant(QByteArray("{\"url\":\"file:///tmp/a.jpg\",\"scaling\":-1,\"allowsClipping\":true}"));
        QTest::newRow("clipping as text")
            << QVariant(QByteArray("{\"url\":\"file:///tmp/a.jpg\",\"scaling\":3,\"allowsClipping\":\"yes\"}"));
        // The content is right but stored as text and not as bytes, and that alone makes the
        // record unreadable.
        QTest::newRow("text instead of data")
            << QVariant(u"{\"url\":\"file:///tmp/a.jpg\",\"scaling\":3,\"allowsClipping\":true}"_s);
    }

    void damagedRecordCountsAsNothingSaved()
    {
        QFETCH(QVariant, stored);
        QVERIFY(m_defaults->set(u"lockWallpaperOriginal"_s, stored));

        // All views of the record must agree: not active, nothing saved and nothing to restore,
        // with the desktop left alone.
        QVERIFY(!m_service->isActive());
        QCOMPARE(m_service->store().saved(), std::nullopt);
        QVERIFY(!QCoro::waitFor(m_service->restore()));
        QCOMPARE(m_desktop->pictureChanges(), 0);

        // The damaged value still occupies the key, so whether to save must depend on a readable
        // record and not on the key being present. Otherwise no original could ever be recorded
        // again.
        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);
        const OriginalWallpaper expected{QUrl::fromLocalFile(m_folder + u"/original.png"_s), 1, false};
        QCOMPARE(m_service->store().saved(), expected);
    }

    void firstOriginalWinsUntilCleared()
    {
        OriginalWallpaperStore &store = m_service->store();
        // Neither path exists, as the store does not check the files. Scaling 0 is a real value
        // and must not be taken for a missing one.
        const OriginalWallpaper first{QUrl::fromLocalFile(u"/a/original.png"_s), 0, false};
        const OriginalWallpaper second{QUrl::fromLocalFile(u"/b/original.jpg"_s), 3, true};
        QVERIFY(store.saveIfNeeded(first));
        // True means that an original is on record, not that this one was written: the store still
        // holds the first.
        QVERIFY(store.saveIfNeeded(second));
        QCOMPARE(store.saved(), first);
        store.clear();
        QVERIFY(!m_defaults->contains(u"lockWallpaperOriginal"_s));
        QVERIFY(store.saveIfNeeded(second));
        QCOMPARE(store.saved(), second);
        // A value the stored form cannot hold writes nothing.
        store.clear();
        QVERIFY(!store.saveIfNeeded(OriginalWallpaper{QUrl(), 3, true}));
        QVERIFY(!m_defaults->contains(u"lockWallpaperOriginal"_s));
    }

    void applyFailsAfterPreserving_data()
    {
        QTest::addColumn<std::optional<DesktopPictureError>>("desktopFailure");
        QTest::addColumn<Failure>("expected");
        // The kind of desktop error decides the reason: a refusal becomes systemRefused, while a
        // file the desktop cannot read counts as writeFailed.
        QTest::newRow("desktop refuses the picture")
            << std::optional(DesktopPictureError{DesktopPictureError::Kind::refused, u"no"_s}) << Failure::systemRefused;
        QTest::newRow("desktop cannot read the file")
            << std::optional(DesktopPictureError{DesktopPictureError::Kind::fileSystem, u"unreadable"_s})
            << Failure::writeFailed;
    }

    void applyFailsAfterPreserving()
    {
        QFETCH(std::optional<DesktopPictureError>, desktopFailure);
        QFETCH(Failure, expected);
        const QList<Screen> before = m_desktop->state();
        // Set after the state was read; from here on the desktop turns down the new picture, by
        // which time the original has already been copied and recorded.
        m_desktop->setFailure(desktopFailure);

        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), expected);

        // Nothing is rolled back: the original stays recorded so a restore can still run.
        QVERIFY(m_service->isActive());
        QCOMPARE(m_desktop->state(), before);
        QCOMPARE(QDir(m_folder).entryList({u"original.*"_s}), QStringList{u"original.png"_s});
    }

    void applyFailsWhenTheArtCannotBeWritten()
    {
        QTemporaryDir blocked;
        // The folder would have to lie beneath a regular file, so creating it cannot succeed.
        writeFile(blocked.filePath(u"file"_s), "a file where the folder should be");
        LockWallpaperService service(*m_desktop, *m_defaults, blocked.filePath(u"file/Wallpaper"_s));

        // Nothing saved: the picture cannot be preserved into that folder either.
        QTest::ignoreMessage(QtWarningMsg, refusal);
        QCOMPARE(QCoro::waitFor(service.apply(artBytes)), Failure::originalNotRestorable);

        const OriginalWallpaper saved{QUrl::fromLocalFile(m_userPicture), 1, false};
        // With an original already on record, apply skips the copying step that failed above and
        // gets as far as writing the art, the step tested here.
        QVERIFY(service.store().saveIfNeeded(saved));
        QCOMPARE(QCoro::waitFor(service.apply(artBytes)), Failure::writeFailed);
        QCOMPARE(m_desktop->pictureChanges(), 0);
        // A failed write leaves the record as it was, so a restore remains possible.
        QCOMPARE(service.store().saved(), saved);
    }

    void restorePutsTheOriginalBack()
    {
        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);
        const QList<Screen> before = m_desktop->state();

        // The message has to be announced before the restore that logs it.
        QTest::ignoreMessage(QtInfoMsg, "restored original wallpaper");
        QVERIFY(QCoro::waitFor(m_service->restore()));

        const QList<Screen> after = m_desktop->state();
        // The desktop now shows the copy in the service's folder and not the file the user first
        // chose. The copy must therefore outlive the restore.
        QCOMPARE(after[0].picture, QUrl::fromLocalFile(m_folder + u"/original.png"_s));
        QCOMPARE(after[0].options, options(1, false));
        QCOMPARE(after[1], before[1]);
        QVERIFY(!m_service->isActive());
        QVERIFY(!m_defaults->contains(u"lockWallpaperOriginal"_s));
        // The art file is removed along with the record, while the copy stays because the desktop
        // is using it.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{u"original.png"_s});

        // Nothing left to restore.
        QVERIFY(!QCoro::waitFor(m_service->restore()));
    }

    void failedRestoreKeepsTheRecord_data()
    {
        QTest::addColumn<bool>("screenless");
        QTest::newRow("no screen") << true;
        QTest::newRow("desktop refuses") << false;
    }

    void failedRestoreKeepsTheRecord()
    {
        QFETCH(bool, screenless);
        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);
        const std::optional<OriginalWallpaper> saved = m_service->store().saved();
        const QList<Screen> showing = m_desktop->state();

        // Without a screen the restore fails silently; a refusal logs the desktop's own reason,
        // which is why only one branch expects a message.
        if (screenless) {
            m_desktop->setState({});
        } else {
            m_desktop->setFailure(DesktopPictureError{DesktopPictureError::Kind::refused, u"settings locked"_s});
            QTest::ignoreMessage(QtWarningMsg, "restore failed: settings locked");
        }
        QVERIFY(!QCoro::waitFor(m_service->restore()));
        QVERIFY(m_service->isActive());
        QCOMPARE(m_service->store().saved(), saved);
        // The art may still be on show after a failed restore, so its file must not be deleted
        // yet.
        QCOMPARE(QDir(m_folder).entryList({u"album-*"_s}).size(), 1);

        // A later restore tries again.
        m_desktop->setState(showing);
        m_desktop->setFailure(std::nullopt);
        QTest::ignoreMessage(QtInfoMsg, "restored original wallpaper");
        QVERIFY(QCoro::waitFor(m_service->restore()));
        QCOMPARE(m_desktop->state().at(0).picture, saved->url);
    }

    void darkPictureKeptApartAndRestored_data()
    {
        QTest::addColumn<QString>("darkName");
        QTest::addColumn<QString>("darkCopy");
        QTest::newRow("a dark picture of its own") << u"night.jpg"_s << u"original-dark.jpg"_s;
        // One picture used in both styles needs one copy, so both recorded URLs name original.png
        // and no dark copy is made.
        QTest::newRow("the same picture in both styles") << u"sunset.png"_s << u"original.png"_s;
    }

    void darkPictureKeptApartAndRestored()
    {
        QFETCH(QString, darkName);
        QFETCH(QString, darkCopy);
        const QString dark = m_pictures->filePath(darkName);
        // In the second row both names mean the same file, and writing here would overwrite the
        // user's picture with other content.
        if (dark != m_userPicture)
            writeFile(dark, "the dark picture");
        QList<Screen> screens = m_desktop->state();
        screens[0].darkPicture = QUrl::fromLocalFile(dark);
        m_desktop->setState(screens);
        // Read now, because the file is deleted before the restored copy is compared with it.
        const QByteArray darkBytes = readAll(dark);

        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);
        // The art shows in both styles; both pictures are recorded as one value.
        QCOMPARE(m_desktop->state().at(0).darkPicture, std::nullopt);
        const OriginalWallpaper expected{QUrl::fromLocalFile(m_folder + u"/original.png"_s), 1, false,
                                         QUrl::fromLocalFile(m_folder + u'/' + darkCopy)};
        QCOMPARE(m_service->store().saved(), expected);

        // A second track keeps both.
        QCOMPARE(QCoro::waitFor(m_service->apply("next track")), std::nullopt);
        QCOMPARE(m_service->store().saved(), expected);

        // With the source gone, the restore can succeed only from the copy. In the second row this
        // deletes the user's light picture as well.
        QFile::remove(dark);
        QTest::ignoreMessage(QtInfoMsg, "restored original wallpaper");
        QVERIFY(QCoro::waitFor(m_service->restore()));
        const Screen restored = m_desktop->state().at(0);
        QCOMPARE(restored.picture, expected.url);
        QCOMPARE(restored.darkPicture, expected.darkUrl);
        QCOMPARE(readAll(restored.picture.toLocalFile()), "user picture");
        QCOMPARE(readAll(restored.darkPicture->toLocalFile()), darkBytes);
        // The options are kept once and apply to both styles: scaling 1, no clipping.
        QCOMPARE(restored.options, options(1, false));

        // Applying again reuses both copies in place.
        QCOMPARE(QCoro::waitFor(m_service->apply(artBytes)), std::nullopt);
        QCOMPARE(m_service->store().saved(), expected);
    }

    void recordOfTheOlderFormStillRestores()
    {
        QVERIFY(QDir().mkpath(m_folder));
        const QString copy = m_folder + u"/original.png"_s;
        writeFile(copy, "preserved by an earlier version");
        // Written by hand without a key for the dark picture. Its absence must read as no dark
        // picture and not as a damaged record.
        const QByteArray record = "{\"url\":\"" + QUrl::fromLocalFile(copy).toEncoded()
            + "\",\"scaling\":2,\"allowsClipping\":false}";
        QVERIFY(m_defaults->set(u"lockWallpaperOriginal"_s, record));
        QVERIFY(m_service->isActive());
        const OriginalWallpaper expected{QUrl::fromLocalFile(copy), 2, false, std::nullopt};
        QCOMPARE(m_service->store().saved(), expected);

        QTest::ignoreMessage(QtInfoMsg, "restored original wallpaper");
        QVERIFY(QCoro::waitFor(m_service->restore()));
        // One picture, put back for both styles.
        const Screen restored = m_desktop->state().at(0);
        QCOMPARE(restored.picture, QUrl::fromLocalFile(copy));
        QCOMPARE(restored.darkPicture, std::nullopt);
        QCOMPARE(restored.options, options(2, false));
    }

    void destroyedWhileTheDesktopAnswers()
    {
        HeldDesktopWallpaper desktop(*m_desktop);
        auto service = std::make_unique<LockWallpaperService>(desktop, *m_defaults);
        // The task starts at once and is held inside the desktop, which does not answer until told
        // to. The service is destroyed in that gap, so the coroutine resumes without it.
        QCoro::Task<std::optional<Failure>> applying = service->apply(artBytes);
        service.reset();
        desktop.answer.set();
        // The caller gets an ordinary failure even though the object it called no longer exists.
        QCOMPARE(QCoro::waitFor(std::move(applying)), Failure::systemRefused);

        // A restore cut short keeps the record, so a later one can still put the picture back.
        HeldDesktopWallpaper again(*m_desktop);
        service = std::make_unique<LockWallpaperService>(again, *m_defaults);
        // This service shares the settings with the destroyed one and finds the record, so the
        // interrupted apply had saved the original before it ended.
        QVERIFY(service->isActive());
        QCoro::Task<bool> restoring = service->restore();
        service.reset();
        again.answer.set();
        QVERIFY(!QCoro::waitFor(std::move(restoring)));
        // m_service reads the same settings and still sees the original. Clearing the record is
        // thus left undone unless the restore runs to its end.
        QVERIFY(m_service->isActive());
    }

private:
    std::unique_ptr<QTemporaryDir> m_pictures;
    QString m_folder;
    QString m_userPicture;
    std::unique_ptr<SettingsStore> m_defaults;
    std::unique_ptr<InMemoryDesktopWallpaper> m_desktop;
    // Declared last and so destroyed first, before the settings and the desktop it was built on.
    std::unique_ptr<LockWallpaperService> m_service;
};

} // namespace LockWallpaperServiceTest

QTEST_GUILESS_MAIN(LockWallpaperServiceTest::tst_LockWallpaperService)
#include "tst_LockWallpaperService.moc"
