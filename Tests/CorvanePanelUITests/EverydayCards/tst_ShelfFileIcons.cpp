// The file shelf's icons: the desktop icon theme's picture of each file's kind, as the view
// loads it through its image provider.
#include "CorvanePanelUI/Cards/FileShelf/ShelfFileIcons.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickImageProvider>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ShelfFileIconsTest {

namespace {

/// A small icon theme: each icon one flat colour, so the one drawn tells which was chosen.
const QList<std::pair<QString, QColor>> shelfThemeIcons{
    {u"text-plain"_s, QColor(255, 0, 0)},
    {u"image-x-generic"_s, QColor(0, 255, 0)},
    {u"folder"_s, QColor(0, 0, 255)},
};

} // namespace

class tst_ShelfFileIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconOfEachKind_data();
    void iconOfEachKind();

private:
    QTemporaryDir m_root;
};

void tst_ShelfFileIcons::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QDir root(m_root.path());
    QVERIFY(root.mkpath(u"icons/shelftest/16x16/mimetypes"_s));
    QVERIFY(root.mkpath(u"icons/shelftest/16x16/places"_s));
    QFile index(root.filePath(u"icons/shelftest/index.theme"_s));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Shelf test\nDirectories=16x16/mimetypes,16x16/places\n\n"
                "[16x16/mimetypes]\nSize=16\nType=Fixed\n\n[16x16/places]\nSize=16\nType=Fixed\n");
    index.close();
    for (const auto &[name, colour] : shelfThemeIcons) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        const QString folder = name == u"folder"_s ? u"places"_s : u"mimetypes"_s;
        QVERIFY(image.save(root.filePath(u"icons/shelftest/16x16/"_s + folder + u'/' + name + u".png"_s)));
    }
    QIcon::setThemeSearchPaths({root.filePath(u"icons"_s)});
    QIcon::setFallbackThemeName(u"shelftest"_s);
    QIcon::setThemeName(u"shelftest"_s);

    QVERIFY(root.mkpath(u"files/Reports"_s));
    QFile text(root.filePath(u"files/notes.txt"_s));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("a note\n");
    text.close();
    QImage photo(4, 4, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QVERIFY(photo.save(root.filePath(u"files/photo.png"_s)));
    QFile blob(root.filePath(u"files/blob.bin"_s));
    QVERIFY(blob.open(QIODevice::WriteOnly));
    blob.write(QByteArray("\x00\x01\x02\x03\xff\xfe", 6));
}

void tst_ShelfFileIcons::iconOfEachKind_data()
{
    // The file on the shelf, and the colour of the icon drawn for it (invalid: none, the
    // view keeps its symbol).
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("its type's own icon") << u"notes.txt"_s << QColor(255, 0, 0);
    QTest::newRow("its type's generic icon") << u"photo.png"_s << QColor(0, 255, 0);
    QTest::newRow("a folder") << u"Reports"_s << QColor(0, 0, 255);
    QTest::newRow("a type the theme does not draw") << u"blob.bin"_s << QColor();
}

void tst_ShelfFileIcons::iconOfEachKind()
{
    QFETCH(QString, file);
    QFETCH(QColor, colour);
    const QString path = QDir(m_root.path()).filePath(u"files/"_s + file);

    // As the view asks: the singleton made for the engine gives the address, the provider it
    // put on the engine draws it, under the name the engine hands it.
    QQmlEngine engine;
    const std::unique_ptr<ShelfFileIcons> icons(ShelfFileIcons::create(&engine, &engine));
    const QString source = icons->source(QUrl::fromLocalFile(path));
    QCOMPARE(source.isEmpty(), !colour.isValid());
    if (!colour.isValid())
        return;
    const QUrl address(source);
    QCOMPARE(address.scheme(), u"image"_s);
    auto *provider = dynamic_cast<QQuickImageProvider *>(engine.imageProvider(address.host()));
    QVERIFY(provider);
    QSize size;
    const QPixmap pixmap = provider->requestPixmap(address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1), &size, QSize(16, 16));
    QCOMPARE(size, QSize(16, 16));
    QCOMPARE(pixmap.toImage().pixelColor(8, 8), colour);
}

} // namespace ShelfFileIconsTest

QTEST_MAIN(ShelfFileIconsTest::tst_ShelfFileIcons)
#include "tst_ShelfFileIcons.moc"
