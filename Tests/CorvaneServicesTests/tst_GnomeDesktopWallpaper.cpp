#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/DesktopSettings.h"
#include "CorvaneServices/Wallpaper/GnomeDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include "GVariantText.h"
#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace GnomeDesktopWallpaperTest {

namespace {

const auto background = "org.gnome.desktop.background"_L1;
const auto interface = "org.gnome.desktop.interface"_L1;

DesktopPictureOptions options(std::optional<quint32> scaling, std::optional<bool> clipping)
{
    DesktopPictureOptions result;
    result.scaling = scaling;
    result.allowsClipping = clipping;
    return result;
}

/// What a separate gsettings run prints for a key, trimmed: the settings as another program
/// reads them.
QString gsettings(const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"gsettings"_s), arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return u"<failed: %1>"_s.arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString get(const QString &schema, const QString &key)
{
    return gsettings({u"get"_s, schema, key});
}

/// The string another program reads for a key.
std::optional<QString> getString(const QString &schema, const QString &key)
{
    return GVariantText::parseString(get(schema, key).toUtf8());
}

DesktopPicture desktopPicture(const QUrl &url, std::optional<QUrl> darkUrl, const DesktopPictureOptions &fitting)
{
    DesktopPicture picture;
    picture.url = url;
    picture.darkUrl = std::move(darkUrl);
    picture.options = fitting;
    return picture;
}

std::optional<DesktopPictureError> setPicture(GnomeDesktopWallpaper &desktop, const QUrl &url,
                                              const DesktopPictureOptions &fitting, std::optional<QUrl> darkUrl = {})
{
    return QCoro::waitFor(desktop.setPicture(desktop.screens().constFirst(), desktopPicture(url, darkUrl, fitting)));
}

void writePicture(const QString &path, const QByteArray &bytes = "picture")
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// How the dark style's picture stands before album art is applied.
enum class DarkPicture { ownFile, sameAsLight, notAFile };

} // namespace

class tst_GnomeDesktopWallpaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        // Settings go to a key file under the temporary XDG_CONFIG_HOME, which this process
        // writes at once and the gsettings tool reads as another program would.
        qputenv("GSETTINGS_BACKEND", "keyfile");
        QVERIFY2(!QStandardPaths::findExecutable(u"gsettings"_s).isEmpty(), "gsettings (libglib2.0-bin) is needed");
        QVERIFY2(get(background, u"picture-options"_s) == u"'zoom'"_s,
                 "the GNOME background schema (gsettings-desktop-schemas) is needed");
        m_background = std::make_unique<DesktopSettings>(background);
        m_interface = std::make_unique<DesktopSettings>(interface);
        QVERIFY(m_background->isAvailable() && m_interface->isAvailable());
    }

    void init()
    {
        for (const auto key : {"picture-uri"_L1, "picture-uri-dark"_L1, "picture-options"_L1})
            QVERIFY(m_background->reset(key));
        QVERIFY(m_interface->reset(u"color-scheme"_s));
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
        writePicture(path);
        const QUrl url = QUrl::fromLocalFile(path);
        GnomeDesktopWallpaper desktop;
        const WallpaperScreen screen = desktop.screens().constFirst();

        QCOMPARE(setPicture(desktop, url, options(3, false)), std::nullopt);

        // What another program reads from the settings.
        const std::optional<QString> stored = getString(background, u"picture-uri"_s);
        QCOMPARE(stored, url.toString(QUrl::FullyEncoded));
        QCOMPARE(getString(background, u"picture-uri-dark"_s), stored);
        QCOMPARE(get(background, u"picture-options"_s), u"'scaled'"_s);
        // And what this side reads back.
        QCOMPARE(desktop.pictureUrl(screen), url);
        QCOMPARE(desktop.pictureUrl(screen).toLocalFile(), path);
        QCOMPARE(desktop.picture(screen), desktopPicture(url, url, options(3, false)));
    }

    void emptyOptionsPutTheDefaultBack()
    {
        const QString path = m_pictures->filePath(u"a.png"_s);
        writePicture(path);
        GnomeDesktopWallpaper desktop;
        const WallpaperScreen screen = desktop.screens().constFirst();
        QCOMPARE(setPicture(desktop, QUrl::fromLocalFile(path), options(1, false)), std::nullopt);
        QCOMPARE(get(background, u"picture-options"_s), u"'stretched'"_s);

        QCOMPARE(setPicture(desktop, QUrl::fromLocalFile(path), {}), std::nullopt);
        QCOMPARE(get(background, u"picture-options"_s), u"'zoom'"_s);
        QCOMPARE(desktop.picture(screen).options, options(3, true));
    }

    void pictureOfTheStyleInUse()
    {
        GnomeDesktopWallpaper desktop;
        const WallpaperScreen screen = desktop.screens().constFirst();
        QVERIFY(m_background->setString(u"picture-uri"_s, u"file:///pictures/light.png"_s));
        QVERIFY(m_background->setString(u"picture-uri-dark"_s, u"file:///pictures/dark.png"_s));
        QCOMPARE(desktop.pictureUrl(screen), QUrl(u"file:///pictures/light.png"_s));

        QVERIFY(m_interface->setString(u"color-scheme"_s, u"prefer-dark"_s));
        QCOMPARE(desktop.pictureUrl(screen), QUrl(u"file:///pictures/dark.png"_s));
        QCOMPARE(desktop.picture(screen).url, QUrl(u"file:///pictures/light.png"_s));
        QCOMPARE(desktop.picture(screen).darkUrl, QUrl(u"file:///pictures/dark.png"_s));

        // No dark picture: the light one shows.
        QVERIFY(m_background->setString(u"picture-uri-dark"_s, QString()));
        QCOMPARE(desktop.pictureUrl(screen), QUrl(u"file:///pictures/light.png"_s));
        QCOMPARE(desktop.picture(screen).darkUrl, std::nullopt);

        // A plain path, as older settings hold, and no picture at all.
        QVERIFY(m_background->setString(u"picture-uri"_s, u"/pictures/old style.png"_s));
        QCOMPARE(desktop.pictureUrl(screen), QUrl::fromLocalFile(u"/pictures/old style.png"_s));
        QVERIFY(m_background->setString(u"picture-uri"_s, QString()));
        QCOMPARE(desktop.pictureUrl(screen), QUrl());
    }

    void failuresLeaveTheSettingsAlone_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<DesktopPictureError::Kind>("kind");
        QTest::newRow("picture file missing") << QString(background) << false << DesktopPictureError::Kind::fileSystem;
        QTest::newRow("background settings not installed")
            << u"org.gnome.desktop.background-missing"_s << true << DesktopPictureError::Kind::refused;
    }

    void failuresLeaveTheSettingsAlone()
    {
        QFETCH(QString, schema);
        QFETCH(bool, fileExists);
        QFETCH(DesktopPictureError::Kind, kind);
        const QString path = m_pictures->filePath(u"a.png"_s);
        if (fileExists)
            writePicture(path);
        const QString before = get(background, u"picture-uri"_s);
        GnomeDesktopWallpaper desktop(schema);
        const WallpaperScreen screen = desktop.screens().constFirst();

        const std::optional<DesktopPictureError> error = setPicture(desktop, QUrl::fromLocalFile(path), {});

        QVERIFY(error);
        QCOMPARE(error->kind, kind);
        QVERIFY(!error->description.isEmpty());
        QCOMPARE(get(background, u"picture-uri"_s), before);
        if (schema != background) {
            QCOMPARE(desktop.pictureUrl(screen), QUrl());
            QCOMPARE(desktop.picture(screen), DesktopPicture{});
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

    void albumArtAppliedAndBothPicturesRestored_data()
    {
        QTest::addColumn<DarkPicture>("darkPicture");
        QTest::addColumn<bool>("darkStyle");
        QTest::newRow("two pictures, light style in use") << DarkPicture::ownFile << false;
        QTest::newRow("two pictures, dark style in use") << DarkPicture::ownFile << true;
        QTest::newRow("one picture for both styles") << DarkPicture::sameAsLight << false;
        QTest::newRow("dark picture named by a resource") << DarkPicture::notAFile << true;
    }

    void albumArtAppliedAndBothPicturesRestored()
    {
        QFETCH(DarkPicture, darkPicture);
        QFETCH(bool, darkStyle);
        const QString light = m_pictures->filePath(u"day.jpg"_s);
        const QString dark = m_pictures->filePath(u"night.png"_s);
        writePicture(light, "the light picture");
        writePicture(dark, "the dark picture");
        const QString lightUri = QUrl::fromLocalFile(light).toString(QUrl::FullyEncoded);
        QString darkUri;
        switch (darkPicture) {
        case DarkPicture::ownFile:
            darkUri = QUrl::fromLocalFile(dark).toString(QUrl::FullyEncoded);
            break;
        case DarkPicture::sameAsLight:
            darkUri = lightUri;
            break;
        case DarkPicture::notAFile:
            darkUri = u"resource:///org/example/night.png"_s;
            break;
        }
        QVERIFY(m_background->setString(u"picture-uri"_s, lightUri));
        QVERIFY(m_background->setString(u"picture-uri-dark"_s, darkUri));
        QVERIFY(m_background->setString(u"picture-options"_s, u"centered"_s));
        if (darkStyle)
            QVERIFY(m_interface->setString(u"color-scheme"_s, u"prefer-dark"_s));
        GnomeDesktopWallpaper desktop;
        const std::unique_ptr<SettingsStore> defaults = SettingsStore::inMemory();
        const QString folder = m_pictures->filePath(u"Wallpaper"_s);
        LockWallpaperService service(desktop, *defaults, folder);

        QCOMPARE(QCoro::waitFor(service.apply("art")), std::nullopt);
        const QString art = QUrl::fromLocalFile(folder + u'/' + QDir(folder).entryList({u"album-*"_s}).value(0)).toString();
        QCOMPARE(getString(background, u"picture-uri"_s), art);
        QCOMPARE(getString(background, u"picture-uri-dark"_s), art);
        QCOMPARE(get(background, u"picture-options"_s), u"'zoom'"_s);

        // The user may delete the pictures meanwhile: the preserved copies are what come back.
        QFile::remove(light);
        QFile::remove(dark);
        QTest::ignoreMessage(QtInfoMsg, "restored original wallpaper");
        QVERIFY(QCoro::waitFor(service.restore()));

        const std::optional<QString> restoredLight = getString(background, u"picture-uri"_s);
        const std::optional<QString> restoredDark = getString(background, u"picture-uri-dark"_s);
        QVERIFY(restoredLight && restoredDark);
        QCOMPARE(readAll(QUrl(*restoredLight).toLocalFile()), "the light picture");
        switch (darkPicture) {
        case DarkPicture::ownFile:
            QCOMPARE(readAll(QUrl(*restoredDark).toLocalFile()), "the dark picture");
            QVERIFY(restoredDark != restoredLight);
            break;
        case DarkPicture::sameAsLight:
            QCOMPARE(restoredDark, restoredLight);
            break;
        case DarkPicture::notAFile:
            QCOMPARE(restoredDark, darkUri);
            break;
        }
        QCOMPARE(get(background, u"picture-options"_s), u"'centered'"_s);
        QVERIFY(QDir(folder).entryList({u"album-*"_s}).isEmpty());
    }

private:
    std::unique_ptr<DesktopSettings> m_background;
    std::unique_ptr<DesktopSettings> m_interface;
    std::unique_ptr<QTemporaryDir> m_pictures;
};

} // namespace GnomeDesktopWallpaperTest

QTEST_MAIN(GnomeDesktopWallpaperTest::tst_GnomeDesktopWallpaper)
#include "tst_GnomeDesktopWallpaper.moc"
