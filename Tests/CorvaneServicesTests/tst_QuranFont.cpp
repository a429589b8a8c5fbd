/*
 * Checks how the Quran typeface is registered, when it counts as available, and how marks are
 * exchanged before drawing. Registration affects the whole process, so the tests run from the
 * unregistered state to the registered one and cannot be reordered freely. Tests that need the
 * bundled font skip themselves when the resource is absent. The last one draws a verse and counts
 * dark pixels.
 */
#include "CorvaneServices/Quran/QuranFont.h"
#include "CorvaneServices/Quran/QuranFontLoader.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuranFontTest {

/// The Quran typeface: registration from the resources, the once-only availability answer and
/// the marks swapped for drawing. Runs with an empty font configuration, so only fonts this
/// process registers exist.
class tst_QuranFont : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application, which is early enough for
    // fontconfig to pick up the variable.
    static void initMain()
    {
        // Static, so the folder outlives this function; a local one would delete the configuration
        // before it is read.
        static QTemporaryDir folder;
        const QString path = folder.filePath(u"fonts.conf"_s);
        QFile config(path);
        if (config.open(QIODevice::WriteOnly))
            config.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
        qputenv("FONTCONFIG_FILE", path.toUtf8());
    }

private slots:
    // Order matters: these two run before anything registers the typeface.
    void missingResourceIsUnavailable()
    {
        const QuranFontLoader missing(u":/corvane/Quran/Missing.ttf"_s, QuranFont::family.toString());
        missing.registerFont();
        QVERIFY(!missing.isAvailable());
    }

    // Each loader keeps its first answer. The early one is asked before registration and stays
    // false, while a new loader asked afterwards says true.
    void firstAskedBeforeRegistrationStaysFalse()
    {
        if (!hasResource())
            QSKIP("built without the Quran font package");
        const QuranFontLoader early(QuranFont::resourcePath.toString(), QuranFont::family.toString());
        QVERIFY(!early.isAvailable());
        early.registerFont();
        QVERIFY(!early.isAvailable());
        const QuranFontLoader later(QuranFont::resourcePath.toString(), QuranFont::family.toString());
        QVERIFY(later.isAvailable());
    }

    void availableWithTheResource()
    {
        if (!hasResource())
            QSKIP("built without the Quran font package");
        QuranFont::registerFont();
        QuranFont::registerFont(); // harmless again
        QVERIFY(QuranFont::isAvailable());
        const QFont font(QuranFont::family.toString(), 12);
        // QFontInfo tells which font is really used, so a silent fallback to another family would
        // be caught.
        QCOMPARE(QFontInfo(font).family(), u"Amiri Quran"_s);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        // These are the marks displayText() reads or produces; a missing glyph would break the
        // drawn text.
        for (const char16_t mark : {u'\u0652', u'\u06DF', u'\u06E1'})
            QVERIFY2(raw.supportsCharacter(QChar(mark)), qPrintable(QString::number(mark, 16)));
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        // The sukun is taken out of the sample first, so nothing is left to exchange.
        QTest::newRow("no marks") << u"بِسْمِ"_s.remove(u'\u0652') << u"بِسْمِ"_s.remove(u'\u0652');
        QTest::newRow("sukun") << u"\u0628\u0652"_s << u"\u0628\u06E1"_s;
        QTest::newRow("rounded zero") << u"\u0627\u06DF"_s << u"\u0627\u0652"_s;
        // Each character is exchanged once. Replacing 06DF by 0652 throughout and then 0652 by
        // 06E1 would give 06E1 twice.
        QTest::newRow("zero then sukun, no chaining") << u"\u06DF\u0652"_s << u"\u0652\u06E1"_s;
        QTest::newRow("khah head stays") << u"\u06E1"_s << u"\u06E1"_s;
        // The emoji takes two UTF-16 units, and both must pass through unchanged.
        QTest::newRow("outside the basic plane kept") << u"\U0001F600\u0652"_s << u"\U0001F600\u06E1"_s;
    }
    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(QuranFont::displayText(text), shown);
    }

    void renderedVerseIsNotBlank()
    {
        if (!hasResource())
            QSKIP("built without the Quran font package");
        QuranFont::registerFont();
        QImage image(900, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read and the image is saved.
            QPainter painter(&image);
            painter.setFont(QFont(QuranFont::family.toString(), 36));
            painter.setPen(Qt::black);
            const QString verse = u"ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَـٰلَمِينَ"_s;
            painter.drawText(image.rect(), Qt::AlignCenter, QuranFont::displayText(verse));
        }
        qsizetype inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Counts pixels darker than mid-grey, so the faint edges of smoothed glyphs are left
            // out.
            for (int x = 0; x < image.width(); ++x)
                inked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        if (const QByteArray keep = qgetenv("CORVANE_SCREENSHOT_DIR"); !keep.isEmpty())
            image.save(QString::fromLocal8Bit(keep) + u"/quran-verse.png"_s);
        // Ink on a few percent of the picture: drawn text, neither nothing nor a filled block.
        QVERIFY2(inked > image.width() * image.height() / 100, qPrintable(QString::number(inked)));
        // The image has 144000 pixels, so the count must lie above 1440 and below 36000.
        QVERIFY2(inked < image.width() * image.height() / 4, qPrintable(QString::number(inked)));
    }

private:
    static bool hasResource() { return QFile::exists(QuranFont::resourcePath.toString()); }
};

} // namespace QuranFontTest

QTEST_MAIN(QuranFontTest::tst_QuranFont)
#include "tst_QuranFont.moc"
