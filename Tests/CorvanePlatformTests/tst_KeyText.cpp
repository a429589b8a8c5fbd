#include "CorvanePlatform/Input/KeyText.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace KeyTextTest {

/// Key names as the desktop driver presses them: the keysym of each, or a refusal that names
/// the key. Every way of writing a modifier under another key's name is refused.
class tst_KeyText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysymOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("keysym"); // 0: refused
        QTest::newRow("ctrl") << u"ctrl"_s << 0xffe3u;
        QTest::newRow("Command is Ctrl") << u"Command"_s << 0xffe3u;
        QTest::newRow("Page_Up") << u"Page_Up"_s << 0xff55u;
        QTest::newRow("Return") << u"Return"_s << 0xff0du;
        QTest::newRow("a capital letter is its key") << u"M"_s << quint32('m');
        QTest::newRow("plus") << u"+"_s << quint32('+');
        QTest::newRow("F1") << u"F1"_s << 0xffbeu;
        QTest::newRow("f35, the last") << u"f35"_s << 0xffe0u;
        // F36 onwards would be Shift_L, Shift_R, Control_L, Control_R, Caps_Lock, Shift_Lock,
        // Meta_L, Meta_R, Alt_L, Alt_R, Super_L, Super_R and Hyper_L.
        for (int number = 36; number <= 48; ++number)
            QTest::addRow("f%d", number) << u"f"_s + QString::number(number) << 0u;
        QTest::newRow("F100") << u"F100"_s << 0u;
        QTest::newRow("leading zero") << u"f02"_s << 0u;
        QTest::newRow("plus sign") << u"f+2"_s << 0u;
        QTest::newRow("minus sign") << u"F-2"_s << 0u;
        QTest::newRow("blank before the number") << u"f 2"_s << 0u;
        QTest::newRow("F0") << u"F0"_s << 0u;
        QTest::newRow("two keys in one name") << u"ctrl+alt+t"_s << 0u;
        QTest::newRow("unknown") << u"Hyper_L"_s << 0u;
        QTest::newRow("outside ASCII") << u"é"_s << 0u;
        QTest::newRow("empty") << QString() << 0u;
    }

    void keysymOfAName()
    {
        QFETCH(QString, name);
        QFETCH(quint32, keysym);
        const Expected<quint32, QString> read = KeyText::keysym(name);
        if (keysym == 0) {
            QVERIFY2(!read, qPrintable(QString::number(read.valueOr(0), 16)));
            QVERIFY2(read.error().contains(name), qPrintable(read.error()));
        } else {
            QVERIFY2(read, qPrintable(read ? QString() : read.error()));
            QCOMPARE(read.value(), keysym);
        }
    }

    void chordRefusedWhole()
    {
        const Expected<QList<quint32>, QString> read = KeyText::keysyms({u"ctrl"_s, u"f38"_s, u"t"_s});
        QVERIFY(!read);
        QVERIFY(read.error().contains(u"F1 to F35"_s));
        QCOMPARE(KeyText::keysyms({u"ctrl"_s, u"alt"_s, u"t"_s}).valueOr({}), (QList<quint32>{0xffe3, 0xffe9, 't'}));
    }
};

} // namespace KeyTextTest

QTEST_GUILESS_MAIN(KeyTextTest::tst_KeyText)
#include "tst_KeyText.moc"
