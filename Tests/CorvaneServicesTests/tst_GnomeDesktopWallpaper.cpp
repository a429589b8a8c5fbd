#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Wallpaper/GVariantText.h"
#include "CorvaneServices/Wallpaper/GnomeDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const auto background = "org.gnome.desktop.background"_L1;

DesktopPictureOptions options(std::optional<quint32> scaling, std::optional<bool> clipping)
{
    DesktopPictureOptions result;
    result.scaling = scaling;
    result.allowsClipping = clipping;
    return result;
}

/// What a separate gsettings run prints for a key, trimmed.
QString gsettings(const QStringList &arguments)
{
    QProcess process;
    process.start(GnomeDesktopWallpaper::defaultProgram(), arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return u"<failed: %1>"_s.arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString get(const QString &schema, const QString &key)
{
    return gsettings({u"get"_s, schema, key});
}

void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("picture");
}

} // namespace

class tst_GnomeDesktopWallpaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString home = TestEnvironment::isolateUserFolders();
        // Settings go to a key file under the temporary XDG_CONFIG_HOME, read anew by each run.
        qputenv("GSETTINGS_BACKEND", "keyfile");
        m_keyFile = home + u"/.config/glib-2.0/settings/keyfile"_s;
        QVERIFY2(!GnomeDesktopWallpaper::defaultProgram().isEmpty(), "gsettings (libglib2.0-bin) is needed");
        QVERIFY2(get(background, u"picture-options"_s) == u"'zoom'"_s,
                 "the GNOME background schema (gsettings-desktop-schemas) is needed");
    }

    void init()
    {
        QFile::remove(m_keyFile);
        m_pictures = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pictures->isValid());
    }

    void optionsFor_data()
    {
        QTest::addColumn<QString>("pictureOption");
        QTest::addColumn<DesktopPictureOptions>("expected");
        QTest::newRow("zoom fills and clips") << u"zoom"_s << options(3, true);
        QTest::newRow("scaled fits whole") << u"scaled"_s << options(3, false);
        QTest::newRow("stretched") << u"stretched"_s << options(1, false);
        QTest::newRow("centered") << u"centered"_s << options(2, false);
        QTest::newRow("tiled, read as unscaled") << u"wallpaper"_s << options(2, false);
        QTest::newRow("spanned, read as filling") << u"spanned"_s << options(3, true);
        QTest::newRow("none") << u"none"_s << options({}, {});
        QTest::newRow("unknown") << u"mosaic"_s << options({}, {});
    }

    void optionsFor()
    {
        QFETCH(QString, pictureOption);
        QFETCH(DesktopPictureOptions, expected);
        QCOMPARE(GnomeDesktopWallpaper::optionsFor(pictureOption), expected);
    }

    void pictureOptionFor_data()
    {
        QTest::addColumn<DesktopPictureOptions>("options");
        QTest::addColumn<QString>("expected");
        QTest::newRow("desktop default") << options({}, {}) << QString();
        QTest::newRow("up or down, clipping") << options(3, true) << u"zoom"_s;
        QTest::newRow("up or down, no clipping") << options(3, false) << u"scaled"_s;
        QTest::newRow("clipping off alone") << options({}, false) << u"scaled"_s;
        QTest::newRow("down only") << options(0, true) << u"scaled"_s;
        QTest::newRow("axes independently") << options(1, true) << u"stretched"_s;
        QTest::newRow("no scaling") << options(2, false) << u"centered"_s;
        QTest::newRow("unknown scaling") << options(9, false) << u"zoom"_s;
    }

    void pictureOptionFor()
    {
        QFETCH(DesktopPictureOptions, options);
        QFETCH(QString, expected);
        QCOMPARE(GnomeDesktopWallpaper::pictureOptionFor(options), expected);
    }

    void parseString_data()
    {
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("single quotes") << QByteArray("'file:///a.jpg'\n") << std::optional(u"file:///a.jpg"_s);
        QTest::newRow("double quotes around a quote") << QByteArray("\"it's\"") << std::optional(u"it's"_s);
        QTest::newRow("escaped quote") << QByteArray("'it\\'s'") << std::optional(u"it's"_s);
        QTest::newRow("escaped backslash") << QByteArray("'a\\\\b'") << std::optional(u"a\\b"_s);
        QTest::newRow("control escapes") << QByteArray("'a\\tb\\nc'") << std::optional(u"a\tb\nc"_s);
        QTest::newRow("unicode escapes") << QByteArray("'\\u00e9t\\U0001F600'") << std::optional(u"ét😀"_s);
        QTest::newRow("UTF-8 as is") << QByteArray("'été'") << std::optional(u"été"_s);
        QTest::newRow("empty string") << QByteArray("''") << std::optional(QString());
        QTest::newRow("typed") << QByteArray("@s 'x'") << std::optional(u"x"_s);
        QTest::newRow("bare word") << QByteArray("zoom") << std::optional<QString>();
        QTest::newRow("unterminated") << QByteArray("'abc") << std::optional<QString>();
        QTest::newRow("two strings") << QByteArray("'a' 'b'") << std::optional<QString>();
        QTest::newRow("short unicode escape") << QByteArray("'\\u12'") << std::optional<QString>();
        QTest::newRow("signed unicode escape") << QByteArray("'\\u+123'") << std::optional<QString>();
        QTest::newRow("surrogate escape") << QByteArray("'\\ud800'") << std::optional<QString>();
        QTest::newRow("number") << QByteArray("uint32 3") << std::optional<QString>();
        QTest::newRow("nothing") << QByteArray() << std::optional<QString>();
    }

    void parseString()
    {
        QFETCH(QByteArray, printed);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(GVariantText::parseString(printed), expected);
    }

    void setPictureReachesTheSettings_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain name") << u"plain.jpg"_s;
        QTest::newRow("space and quote") << u"it's my picture.png"_s;
        QTest::newRow("backslash, accents and control") << u"été\\b\u0001.webp"_s;
    }

    void setPictureReachesTheSettings()
    {
        QFETCH(QString, fileName);
        const QString path = m_pictures->filePath(fileName);
        writeFile(path);
        const QUrl url = QUrl::fromLocalFile(path);
        GnomeDesktopWallpaper desktop;
        const WallpaperScreen screen = desktop.screens().constFirst();

        QCOMPARE(desktop.setPicture(screen, url, options(3, false)), std::nullopt);

        // What another program reads from the settings.
        const std::optional<QString> stored = GVariantText::parseString(get(background, u"picture-uri"_s).toUtf8());
        QCOMPARE(stored, url.toString(QUrl::FullyEncoded));
        QCOMPARE(GVariantText::parseString(get(background, u"picture-uri-dark"_s).toUtf8()), stored);
        QCOMPARE(get(background, u"picture-options"_s), u"'scaled'"_s);
        // And what this side reads back.
        QCOMPARE(desktop.pictureUrl(screen), url);
        QCOMPARE(desktop.pictureUrl(screen).toLocalFile(), path);
        QCOMPARE(desktop.pictureOptions(screen), options(3, false));
    }

    void emptyOptionsPutTheDefaultBack()
    {
        const QString path = m_pictures->filePath(u"a.png"_s);
        writeFile(path);
        GnomeDesktopWallpaper desktop;
        const WallpaperScreen screen = desktop.screens().constFirst();
        QCOMPARE(desktop.setPicture(screen, QUrl::fromLocalFile(path), options(1, false)), std::nullopt);
        QCOMPARE(get(background, u"picture-options"_s), u"'stretched'"_s);

        QCOMPARE(desktop.setPicture(screen, QUrl::fromLocalFile(path), {}), std::nullopt);
        QCOMPARE(get(background, u"picture-options"_s), u"'zoom'"_s);
        QCOMPARE(desktop.pictureOptions(screen), options(3, true));
    }

    void pictureOfTheStyleInUse()
    {
        GnomeDesktopWallpaper desktop;
        const WallpaperScreen screen = desktop.screens().constFirst();
        gsettings({u"set"_s, background, u"picture-uri"_s, u"'file:///pictures/light.png'"_s});
        gsettings({u"set"_s, background, u"picture-uri-dark"_s, u"'file:///pictures/dark.png'"_s});
        QCOMPARE(desktop.pictureUrl(screen), QUrl(u"file:///pictures/light.png"_s));

        gsettings({u"set"_s, u"org.gnome.desktop.interface"_s, u"color-scheme"_s, u"'prefer-dark'"_s});
        QCOMPARE(desktop.pictureUrl(screen), QUrl(u"file:///pictures/dark.png"_s));

        // No dark picture: the light one shows.
        gsettings({u"set"_s, background, u"picture-uri-dark"_s, u"''"_s});
        QCOMPARE(desktop.pictureUrl(screen), QUrl(u"file:///pictures/light.png"_s));

        // A plain path, as older settings hold, and no picture at all.
        gsettings({u"set"_s, background, u"picture-uri"_s, u"'/pictures/old style.png'"_s});
        QCOMPARE(desktop.pictureUrl(screen), QUrl::fromLocalFile(u"/pictures/old style.png"_s));
        gsettings({u"set"_s, background, u"picture-uri"_s, u"''"_s});
        QCOMPARE(desktop.pictureUrl(screen), QUrl());
    }

    void failuresLeaveTheSettingsAlone_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<DesktopPictureError::Kind>("kind");
        QTest::newRow("picture file missing") << GnomeDesktopWallpaper::defaultProgram() << false
                                              << DesktopPictureError::Kind::fileSystem;
        QTest::newRow("gsettings not installed") << u"/nonexistent/gsettings"_s << true << DesktopPictureError::Kind::refused;
        QTest::newRow("gsettings fails") << u"/bin/false"_s << true << DesktopPictureError::Kind::refused;
        QTest::newRow("gsettings keeps nothing") << u"/bin/true"_s << true << DesktopPictureError::Kind::refused;
    }

    void failuresLeaveTheSettingsAlone()
    {
        QFETCH(QString, program);
        QFETCH(bool, fileExists);
        QFETCH(DesktopPictureError::Kind, kind);
        const QString path = m_pictures->filePath(u"a.png"_s);
        if (fileExists)
            writeFile(path);
        const QString before = get(background, u"picture-uri"_s);
        GnomeDesktopWallpaper desktop(program);
        const WallpaperScreen screen = desktop.screens().constFirst();

        const std::optional<DesktopPictureError> error = desktop.setPicture(screen, QUrl::fromLocalFile(path), {});

        QVERIFY(error);
        QCOMPARE(error->kind, kind);
        QVERIFY(!error->description.isEmpty());
        QCOMPARE(get(background, u"picture-uri"_s), before);
        if (program != GnomeDesktopWallpaper::defaultProgram()) {
            QCOMPARE(desktop.pictureUrl(screen), QUrl());
            QCOMPARE(desktop.pictureOptions(screen), DesktopPictureOptions{});
        }
    }

    void screensAndOnePictureForAll()
    {
        GnomeDesktopWallpaper desktop;
        QVERIFY(!desktop.hasPicturePerScreen());
        const QList<WallpaperScreen> screens = desktop.screens();
        QCOMPARE(screens.size(), QGuiApplication::screens().size());
        const QScreen *primary = QGuiApplication::primaryScreen();
        QCOMPARE(screens.constFirst().frame, primary->geometry());
        QCOMPARE(screens.constFirst().visibleFrame, primary->availableGeometry());
        QVERIFY(!screens.constFirst().key.isEmpty());
    }

    void albumArtAppliedAndRestored()
    {
        const QString mine = m_pictures->filePath(u"mine.jpg"_s);
        writeFile(mine);
        gsettings({u"set"_s, background, u"picture-uri"_s, GVariantText::quoted(QUrl::fromLocalFile(mine).toString())});
        gsettings({u"set"_s, background, u"picture-options"_s, u"'centered'"_s});
        GnomeDesktopWallpaper desktop;
        const std::unique_ptr<SettingsStore> defaults = SettingsStore::inMemory();
        const QString folder = m_pictures->filePath(u"Wallpaper"_s);
        LockWallpaperService service(desktop, *defaults, folder);

        QCOMPARE(service.apply("art"), std::nullopt);
        const QString art = QDir(folder).entryList({u"album-*"_s}).value(0);
        QCOMPARE(GVariantText::parseString(get(background, u"picture-uri"_s).toUtf8()),
                 QUrl::fromLocalFile(folder + u'/' + art).toString());
        QCOMPARE(get(background, u"picture-options"_s), u"'zoom'"_s);

        QTest::ignoreMessage(QtInfoMsg, "restored original wallpaper");
        QVERIFY(service.restore());
        QCOMPARE(GVariantText::parseString(get(background, u"picture-uri"_s).toUtf8()),
                 QUrl::fromLocalFile(folder + u"/original.jpg"_s).toString());
        QCOMPARE(get(background, u"picture-options"_s), u"'centered'"_s);
        QVERIFY(QDir(folder).entryList({u"album-*"_s}).isEmpty());
    }

private:
    QString m_keyFile;
    std::unique_ptr<QTemporaryDir> m_pictures;
};

QTEST_MAIN(tst_GnomeDesktopWallpaper)
#include "tst_GnomeDesktopWallpaper.moc"
