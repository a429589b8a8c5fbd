#include "Corvane/Widgets/RemembranceWidgetState.h"
#include "Corvane/Widgets/UthmaniFont.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UthmaniFontTest {

/// The Quran font counts only when its own file registers its own family; otherwise the
/// Arabic is drawn in the application's font.
class tst_UthmaniFont : public QObject
{
    Q_OBJECT

private slots:
    void availableOnlyFromItsOwnFile_data();
    void availableOnlyFromItsOwnFile();
    void withoutItTheArabicTakesTheApplicationsFont();
};

void tst_UthmaniFont::availableOnlyFromItsOwnFile_data()
{
    QTest::addColumn<QString>("path");

    QTemporaryDir nowhere;
    QTest::newRow("no file") << nowhere.filePath(u"UthmanicHafs_V18.ttf"_s);
    QTest::newRow("the program's resources") << QString(UthmaniFont::resource);
    // A font file of another family in its place.
    const QStringList fonts = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(
        u"/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf"_s));
    if (!fonts.isEmpty())
        QTest::newRow("another family") << u"/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf"_s;
}

void tst_UthmaniFont::availableOnlyFromItsOwnFile()
{
    QFETCH(QString, path);
    // The program ships without the font file.
    QVERIFY(!UthmaniFont::registerFrom(path));
}

void tst_UthmaniFont::withoutItTheArabicTakesTheApplicationsFont()
{
    RemembranceWidgetState state;
    QVERIFY(!UthmaniFont::isAvailable());
    QCOMPARE(state.arabicFamily(), QGuiApplication::font().family());
}

} // namespace UthmaniFontTest

QTEST_MAIN(UthmaniFontTest::tst_UthmaniFont)
#include "tst_UthmaniFont.moc"
