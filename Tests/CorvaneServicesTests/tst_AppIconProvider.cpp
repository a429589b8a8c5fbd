/*
 * Looks up application icons by identifier in a tree of fixture folders and tells the results
 * apart by the colour of their middle pixel. initTestCase() points the XDG variables and the icon
 * theme at that tree before the first lookup. The table test then asks for each identifier twice,
 * and the last test installs and removes an application step by step in a temporary data home.
 * Found icons are kept for the whole process, so that last test uses an identifier which no table
 * row asks for.
 */
#include "CorvaneServices/Desktop/AppIconProvider.h"

#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AppIconProviderTest {

namespace {

/// The colour in the middle of the icon: each fixture icon is one flat colour.
QString colourOf(const std::optional<QIcon> &icon)
{
    // The two words can never equal a "#rrggbb" name, so a failed comparison shows which stage
    // went wrong.
    if (!icon)
        return u"none"_s;
    // The pixmap may be smaller than the size asked for, so the middle is worked out from the real
    // image.
    const QImage image = icon->pixmap(QSize(16, 16)).toImage();
    if (image.isNull())
        return u"null image"_s;
    return image.pixelColor(image.width() / 2, image.height() / 2).name();
}

// Truncates because the same entry is written twice in one test. The file is closed when the
// function returns, so the next lookup reads the full content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The header "16 16 1 1" means 16 wide, 16 high, one colour and one character per pixel, so a row
// is sixteen dots. Rows 0 to 14 end in a comma and row 15 closes the array.
QByteArray flatXpm(const char *colour)
{
    QByteArray xpm = "/* XPM */\nstatic const char *const icon[] = {\n\"16 16 1 1\",\n\". c ";
    xpm += colour;
    xpm += "\",\n";
    for (int row = 0; row < 16; ++row)
        xpm += row < 15 ? "\"................\",\n" : "\"................\"};\n";
    return xpm;
}

} // namespace

class tst_AppIconProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void noIdentifierGivesNone();
    void hitsAreKeptMissesAreNot();

private:
    QString m_fixture;
    // Starts empty and is deleted with the test object, so nothing installed here stays on disk.
    QTemporaryDir m_dataHome;
};

void tst_AppIconProvider::initTestCase()
{
    TestEnvironment::isolateUserFolders();
    QVERIFY(m_dataHome.isValid());
    m_fixture = QStringLiteral(CORVANE_TEST_DATA_DIR) + u"/appicons"_s;
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_fixture + u"/home"_s));
    // The order matters: "share" is searched before "second", which the row about a later data
    // folder relies on.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_fixture + u"/share:"_s + m_fixture + u"/second"_s));
    // The desktop's platform theme supplies these in a session; the offscreen platform has none.
    QIcon::setThemeSearchPaths({m_fixture + u"/share/icons"_s});
    QIcon::setThemeName(u"hicolor"_s);
}

void tst_AppIconProvider::lookup_data()
{
    QTest::addColumn<QString>("bundleID");
    QTest::addColumn<QString>("colour");
    // Tells apart two kinds of missing icon: an installed application without a usable icon gets
    // the generic grey one, while an identifier without a usable entry gets none at all.
    QTest::addColumn<bool>("hasEntry");

    const QString red = u"#ff0000"_s, green = u"#00ff00"_s, blue = u"#0000ff"_s, grey = u"#a0a0a4"_s;
    const QString none = u"none"_s;
    QTest::newRow("theme icon") << u"org.corvane.Themed"_s << red << true;
    QTest::newRow("identifier given with .desktop") << u"org.corvane.Themed.desktop"_s << red << true;
    QTest::newRow("entry only in a later data folder") << u"org.corvane.Other"_s << green << true;
    QTest::newRow("entry in a vendor sub-folder") << u"vendor-tool"_s << green << true;
    QTest::newRow("icon named with its extension, in pixmaps") << u"org.corvane.Pixmap"_s << blue << true;
    QTest::newRow("the entry's icon, not an action's or a translation's") << u"org.corvane.Actions"_s << red << true;
    QTest::newRow("icon nowhere to be found: the generic one") << u"org.corvane.Missing"_s << grey << true;
    QTest::newRow("hidden in the data home masks the system entry") << u"org.corvane.Masked"_s << none << false;
    QTest::newRow("not installed") << u"org.corvane.Absent"_s << none << false;
    QTest::newRow("file without a [Desktop Entry] group") << u"org.corvane.NoGroup"_s << none << false;
    QTest::newRow("path climbing out of the folders") << u"../share/applications/org.corvane.Themed"_s << none << false;
    QTest::newRow("hidden file name") << u".desktop"_s << none << false;
    QTest::newRow("empty identifier") << QString() << none << false;
}

void tst_AppIconProvider::lookup()
{
    QFETCH(QString, bundleID);
    QFETCH(QString, colour);
    QFETCH(bool, hasEntry);

    QCOMPARE(colourOf(AppIconProvider::icon(bundleID)), colour);
    // A second call (from the cache for hits) gives the same.
    QCOMPARE(colourOf(AppIconProvider::icon(bundleID)), colour);
    QCOMPARE(AppIconProvider::desktopEntryPath(bundleID).has_value(), hasEntry);
}

void tst_AppIconProvider::noIdentifierGivesNone()
{
    // No identifier at all is a separate case from the empty string in the table.
    QCOMPARE(AppIconProvider::icon(std::nullopt), std::nullopt);
}

void tst_AppIconProvider::hitsAreKeptMissesAreNot()
{
    // The variable holds for the whole process, so the old value is kept and put back at the end.
    const QByteArray previousHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    const QString entry = m_dataHome.filePath(u"applications/org.corvane.Later.desktop"_s);
    const QString iconFile = m_dataHome.filePath(u"icons/later.xpm"_s);

    // Not installed yet: nothing, and nothing kept.
    QCOMPARE(AppIconProvider::icon(u"org.corvane.Later"_s), std::nullopt);

    // Installed without an icon that can be found: the generic icon, not kept either.
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Later\nIcon=org.corvane.notyet\n");
    // If this generic icon were kept, the yellow one expected below would never show up.
    QCOMPARE(colourOf(AppIconProvider::icon(u"org.corvane.Later"_s)), u"#a0a0a4"_s);

    // Its own icon, by path: found on the next call, and kept.
    writeFile(iconFile, flatXpm("#FFFF00"));
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Later\nIcon=" + QFile::encodeName(iconFile) + "\n");
    QCOMPARE(colourOf(AppIconProvider::icon(u"org.corvane.Later"_s)), u"#ffff00"_s);

    // Kept for the life of the process, even once the application is gone.
    QVERIFY(QFile::remove(entry));
    // The entry path is looked up afresh and is gone, while the icon still comes back. That shows
    // the icon is served from what was kept.
    QCOMPARE(AppIconProvider::desktopEntryPath(u"org.corvane.Later"_s), std::nullopt);
    QCOMPARE(colourOf(AppIconProvider::icon(u"org.corvane.Later"_s)), u"#ffff00"_s);
    // With the entry removed this can only be a kept icon, so both spellings of the identifier
    // must lead to the same one.
    QCOMPARE(colourOf(AppIconProvider::icon(u"org.corvane.Later.desktop"_s)), u"#ffff00"_s);

    qputenv("XDG_DATA_HOME", previousHome);
}

} // namespace AppIconProviderTest

// Pixmaps need a GUI application object, which the guiless variant of this macro does not create.
QTEST_MAIN(AppIconProviderTest::tst_AppIconProvider)

#include "tst_AppIconProvider.moc"
