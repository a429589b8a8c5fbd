/*
 * Feeds hand-written DER bytes to the item reader and to the conversion of a DER signature into
 * raw r and s. Each row of the first table makes one read and checks both its result and the bytes
 * left, since a failed read may still consume input. The signature table builds its input from
 * small helpers that put a tag and a length before the contents. An optional without a value means
 * failure throughout, while one holding an empty array is a success with no contents.
 */
#include "CorvaneServices/Stores/DERReader.h"
#include "CorvaneServices/Stores/ECSignature.h"

#include <QtTest/QTest>

namespace DERReaderTest {

using Bytes = std::optional<QByteArray>;

namespace {

QByteArray derHex(const char *hex)
{
    // fromHex skips characters that are not hex digits, so a typing slip shortens the input
    // without an error.
    return QByteArray::fromHex(hex);
}

QByteArray derFilled(qsizetype count, char byte)
{
    return QByteArray(count, byte);
}

/// An INTEGER or SEQUENCE item around `contents` (short-form length).
QByteArray derShortItem(char tag, const QByteArray &contents)
{
    // Below 0x80 the length fits in one byte with the top bit clear. The longest contents here are
    // 72 bytes: two integers of 35 bytes each with tag and length, and two extra bytes.
    Q_ASSERT(contents.size() < 0x80);
    return QByteArray(1, tag) + char(contents.size()) + contents;
}

// Adds no sign byte; rows that need one pass '\0' + value.
QByteArray derInteger(const QByteArray &contents)
{
    return derShortItem(0x02, contents);
}

QByteArray derSequence(const QByteArray &contents)
{
    return derShortItem(0x30, contents);
}

} // namespace

class tst_DERReader : public QObject
{
    Q_OBJECT

private slots:
    void readsOneItem_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("tag");
        QTest::addColumn<Bytes>("expected");
        QTest::addColumn<QByteArray>("left");

        const QByteArray x128 = derFilled(128, 'x');
        const QByteArray ten = derFilled(10, 'y');
        QTest::newRow("empty reader") << QByteArray() << 0x04 << Bytes() << QByteArray();
        // A mismatch differs from a damaged item: the reader stays in place, so the caller can try
        // another tag.
        QTest::newRow("other tag: nothing consumed") << derHex("020105") << 0x04 << Bytes() << derHex("020105");
        QTest::newRow("expected tag") << derHex("020105") << 0x02 << Bytes(derHex("05")) << QByteArray();
        QTest::newRow("zero length is a success") << derHex("0400") << 0x04 << Bytes(QByteArray()) << QByteArray();
        // 0x81 says that one length byte follows, and 0x80 is that length, 128.
        QTest::newRow("one length byte in the long form")
            << derHex("048180") + x128 << 0x04 << Bytes(x128) << QByteArray();
        // 82 0100 announces 256 bytes and ten are there. The read fails after consuming the four
        // bytes of tag and length, so the ten remain.
        QTest::newRow("contents shorter than announced: tag and length gone")
            << derHex("04820100") + ten << 0x04 << Bytes() << ten;
        // The long-form bit is set with a count of zero length bytes. The length stays 0 and the
        // 05 behind it is not touched.
        QTest::newRow("0x80 reads as length zero") << derHex("048005") << 0x04 << Bytes(QByteArray()) << derHex("05");
        // 0x84 wants four length bytes and two remain; the tag and the 0x84 are consumed, those
        // two are not.
        QTest::newRow("more length bytes announced than remain")
            << derHex("04840001") << 0x04 << Bytes() << derHex("0001");
        QTest::newRow("long form for a short length") << derHex("0481030a0b0c") << 0x04 << Bytes(derHex("0a0b0c"))
                                                      << QByteArray();
        // The number of length bytes alone is no reason to fail. Nine bytes with the value 2 take
        // aabb and leave cc.
        QTest::newRow("nine length bytes with leading zeros")
            << derHex("0489000000000000000002aabbcc") << 0x04 << Bytes(derHex("aabb")) << derHex("cc");
        // The length is 2^63, one more than a signed 64-bit count can hold.
        QTest::newRow("length past a signed 64-bit count: its bytes gone")
            << derHex("04888000000000000000ee") << 0x04 << Bytes() << derHex("ee");
        QTest::newRow("nine length bytes past 64 bits")
            << derHex("0489ffffffffffffffffffee") << 0x04 << Bytes() << derHex("ee");
        // 2^63 - 1 still fits the count, but adding any offset to it would overflow. It must
        // simply be found larger than the one byte left.
        QTest::newRow("largest count, too few bytes")
            << derHex("04887fffffffffffffff00") << 0x04 << Bytes() << derHex("00");
        QTest::newRow("constructed item kept whole")
            << derHex("3003020101ff") << 0x30 << Bytes(derHex("020101")) << derHex("ff");
        // 0x1f is matched as an ordinary one-byte tag, so 02 is the length and 01aa the contents.
        QTest::newRow("high tag number: the next byte is the length")
            << derHex("1f0201aa") << 0x1f << Bytes(derHex("01aa")) << QByteArray();
        // The tag is compared as a whole byte, class and constructed bits included.
        QTest::newRow("context-specific [1]") << derHex("a1020300") << 0xa1 << Bytes(derHex("0300")) << QByteArray();
    }

    void readsOneItem()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, tag);
        QFETCH(Bytes, expected);
        QFETCH(QByteArray, left);

        DERReader reader(input);
        QCOMPARE(reader.readTLV(quint8(tag)), expected);
        QCOMPARE(reader.bytes(), left);
    }

    void readsOnAfterAMismatchAndCopiesKeepTheirPlace()
    {
        DERReader reader(derHex("020105040107"));
        QCOMPARE(reader.readTLV(DERReader::octetString), Bytes());
        // Taken after the mismatch and before the first successful read, so it must still hold all
        // six bytes at the end.
        const DERReader copy = reader;
        QCOMPARE(reader.readTLV(DERReader::integer), Bytes(derHex("05")));
        QCOMPARE(reader.readTLV(DERReader::octetString), Bytes(derHex("07")));
        QVERIFY(reader.atEnd());
        QCOMPARE(copy.bytes(), derHex("020105040107"));
    }

    void convertsSignatures_data()
    {
        QTest::addColumn<QByteArray>("der");
        QTest::addColumn<Bytes>("expected");

        const QByteArray r = derFilled(32, '\x81'); // top bit set: DER puts 0x00 in front
        const QByteArray s = derFilled(32, '\xfe');
        const QByteArray padded = derInteger('\0' + r) + derInteger('\0' + s);
        QTest::newRow("both with the sign byte") << derSequence(padded) << Bytes(r + s);
        // 0x11 and 0x33 have the top bit clear, so these integers need no sign byte.
        QTest::newRow("exactly 32 bytes each") << derSequence(derInteger(derFilled(32, 0x11)) + derInteger(derFilled(32, 0x33)))
                                               << Bytes(derFilled(32, 0x11) + derFilled(32, 0x33));

        // DER drops leading zero bytes, but each raw half has a fixed width of 32, so the missing
        // byte must come back in front.
        const QByteArray r31 = derFilled(31, 0x22);
        QTest::newRow("31-byte r gets one zero") << derSequence(derInteger(r31) + derInteger('\0' + s))
                                                 << Bytes('\0' + r31 + s);
        QTest::newRow("one-byte s gets 31 zeros") << derSequence(derInteger('\0' + r) + derHex("020107"))
                                                  << Bytes(r + derFilled(31, '\0') + derHex("07"));
        // Surplus leading bytes are dropped as long as they are zero.
        QTest::newRow("34-byte r with two leading zeros")
            << derSequence(derInteger(derHex("0000") + r) + derInteger('\0' + s)) << Bytes(r + s);
        // Here the surplus byte carries value. The number does not fit in 32 bytes, and cutting it
        // would give a different r.
        QTest::newRow("33-byte r beginning 0x01")
            << derSequence(derInteger('\x01' + r) + derInteger('\0' + s)) << Bytes();
        QTest::newRow("33-byte s beginning 0x01")
            << derSequence(derInteger('\0' + r) + derInteger('\x01' + s)) << Bytes();
        QTest::newRow("trailing bytes after the sequence") << derSequence(padded) + derHex("0000") << Bytes(r + s);
        QTest::newRow("bytes inside after s") << derSequence(padded + derHex("0500")) << Bytes(r + s);

        QTest::newRow("empty input") << QByteArray() << Bytes();
        // mid(1) drops the tag of the first integer, so the input begins with 0x31 where 0x30 is
        // required.
        QTest::newRow("not a sequence") << derHex("31") + padded.mid(1) << Bytes();
        QTest::newRow("sequence of one integer") << derSequence(derInteger('\0' + r)) << Bytes();
        // An integer without contents is refused, not padded to 32 zeros.
        QTest::newRow("empty r") << derSequence(derHex("0200") + derInteger(s)) << Bytes();
        QTest::newRow("empty s") << derSequence(derInteger(r) + derHex("0200")) << Bytes();
        QTest::newRow("s not an integer") << derSequence(derInteger(r) + derShortItem(0x04, s)) << Bytes();
        // The sequence announces 70 bytes and holds 69.
        QTest::newRow("sequence cut short") << derSequence(padded).chopped(1) << Bytes();
    }

    void convertsSignatures()
    {
        QFETCH(QByteArray, der);
        QFETCH(Bytes, expected);
        // 32 is the width of each half, so a successful result has 64 bytes.
        QCOMPARE(derToRawECSignature(der, 32), expected);
    }
};

} // namespace DERReaderTest

QTEST_GUILESS_MAIN(DERReaderTest::tst_DERReader)
#include "tst_DERReader.moc"
