/*
 * Tests DictionaryService from its single parsing steps up to whole loads. The static functions
 * for names, info, index records, gzip and text get strings or bytes directly, mostly as data
 * rows; the other tests write StarDict files into a temporary folder, load them and compare what
 * the look-ups return. The load and lookUp helpers wait for the service's tasks, so those tests
 * read as sequential code. Only the last two tests start tasks without waiting, to check the order
 * of queued work and the destruction of a busy service.
 */
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"
#include "StarDictFixture.h"

#include <QCoro/QCoroTask>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
namespace DictionaryServiceTest {

using Kind = DictionaryLoadError::Kind;
using StarDictFixture::Word;

namespace {

/// "h"-typed words of a small Malay dictionary, as most tests use.
QList<Word> malayWords()
{
    // The first byte of each definition is its type, "m", and look-ups return the text after it.
    // None of the three texts has a part-of-speech line, so these words give no glosses for
    // reversed look-ups.
    return {{"rumah", "mA house."}, {"pukul", "mTo hit."}, {"buku", "mA book."}};
}

QStringList numbered(const QList<DictionaryEntry> &entries)
{
    // Joins each entry's id and headword, as in "0:rumah", so one comparison covers order,
    // numbering and gaps, but not the definitions.
    QStringList result;
    for (const DictionaryEntry &entry : entries)
        result.append(u"%1:%2"_s.arg(entry.id).arg(entry.word));
    return result;
}

} // namespace

class tst_DictionaryService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no files carry
    // over from one row to the next.
    void init();

    void basename_data();
    void basename();
    void languageCodesAndLabels_data();
    void languageCodesAndLabels();
    void parseInfo_data();
    void parseInfo();
    void indexAndSynonymRecords();
    void inflateGzip_data();
    void inflateGzip();
    void inflateStopsAtTheOutputLimit();

    void loadErrors_data();
    void loadErrors();
    void indexSizeLimitIsCheckedBeforeReading();
    void errorMessages();
    void loadsPlainAndCompressedDefinitions_data();
    void loadsPlainAndCompressedDefinitions();
    void sameFolderTwiceReadsNothing();
    void brokenFolderKeepsTheLoadedOne();
    void unloadForgetsEverything();

    void normalize_data();
    void normalize();
    void candidates_data();
    void candidates();
    void lookUpFindsHeadwordsAndSynonyms();
    void lookUpSkipsUnusableRecords();
    void firstPresentCandidateDecides();
    void definition_data();
    void definition();
    void plainText_data();
    void plainText();

    void glosses_data();
    void glosses();
    void reverseIndexesEachRecordOnce();
    void reverseShowsTheFirstEightRecords();
    void reverseIsRebuiltAfterANewLoad();

    void lookUpDuringALoadSeesOneDictionary();
    void destroyedDuringALoad();

private:
    // Only builds a path below the temporary folder; nothing is created on disk until a test
    // writes there.
    QString folder(const QString &name) const { return m_root->filePath(name); }
    static DictionaryLoadResult load(DictionaryService &service, const QString &folder)
    {
        // waitFor runs an event loop until the task ends, so the result is complete when this
        // helper returns.
        return QCoro::waitFor(service.load(folder));
    }
    static QList<DictionaryEntry> lookUp(DictionaryService &service, const QString &query, bool reversed = false)
    {
        return QCoro::waitFor(service.lookUp(query, reversed));
    }

    // A pointer, so that init can replace it: destroying the previous object removes its folder
    // and files.
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_DictionaryService::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

void tst_DictionaryService::basename_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<std::optional<QString>>("expected");
    // The order of the listing must not matter: "b" is listed first, yet "a" is chosen.
    QTest::newRow("two pairs: the first in text order")
        << QStringList{u"b.ifo"_s, u"b.idx"_s, u"a.idx"_s, u"a.ifo"_s} << std::optional(u"a"_s);
    QTest::newRow("an information file without index")
        << QStringList{u"b.ifo"_s, u"b.idx"_s, u"c.ifo"_s} << std::optional(u"b"_s);
    // Extensions are compared with their case, so this pair is not found even though both files
    // are there.
    QTest::newRow("upper-case extensions") << QStringList{u"A.IFO"_s, u"A.IDX"_s} << std::optional<QString>();
    QTest::newRow("compressed index") << QStringList{u"a.ifo"_s, u"a.idx.gz"_s} << std::optional<QString>();
}

void tst_DictionaryService::basename()
{
    QFETCH(QStringList, names);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(DictionaryService::basename(names), expected);
}

void tst_DictionaryService::languageCodesAndLabels_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("reverse");
    // The codes come from the last two pieces between hyphens: "kamus" is ignored, "ms" is the
    // source and "en" the target.
    QTest::newRow("kamus-ms-en") << u"kamus-ms-en"_s << u"MS→EN"_s << u"EN→MS"_s;
    QTest::newRow("first piece too long") << u"english-dict"_s << u"A→B"_s << u"B→A"_s;
    QTest::newRow("three letters") << u"x-de-fra"_s << u"DE→FRA"_s << u"FRA→DE"_s;
    QTest::newRow("one piece") << u"dict"_s << u"A→B"_s << u"B→A"_s;
    // Splitting gives "id", "", "en" and ""; without the empty ones the last two pieces are "id"
    // and "en".
    QTest::newRow("empty pieces dropped") << u"id--en-"_s << u"ID→EN"_s << u"EN→ID"_s;
    QTest::newRow("digits are not letters") << u"kamus-m1-en"_s << u"A→B"_s << u"B→A"_s;
}

void tst_DictionaryService::languageCodesAndLabels()
{
    QFETCH(QString, base);
    StarDictInfo info;
    // If the name gives no codes, both stay unset and the labels fall back to A→B and B→A.
    if (const auto codes = DictionaryService::languageCodes(base)) {
        info.sourceCode = codes->first;
        info.targetCode = codes->second;
    }
    QTEST(info.forwardLabel(), "forward");
    QTEST(info.reverseLabel(), "reverse");
}

void tst_DictionaryService::parseInfo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("bookName");
    QTest::addColumn<qint64>("synWordCount");
    QTest::addColumn<int>("offsetBits");
    QTest::addColumn<std::optional<QString>>("sameTypeSequence");

    // Holds the first line that parseInfo insists on. The rows that test this line spell out their
    // own bytes instead.
    const QByteArray head = "StarDict's dict ifo file\nversion=2.4.2\n";
    // Only the first "=" separates key and value, so the book name keeps its own "=". A plus sign
    // before the word count is accepted.
    QTest::newRow("full") << head + "bookname=Kamus=Besar\nwordcount=+3\nsynwordcount=2\nsametypesequence=m\n"
                          << true << u"Kamus=Besar"_s << qint64(2) << 32 << std::optional(u"m"_s);
    // A synonym count that is not a number becomes 0 and a missing book name becomes "Dictionary";
    // only the word count is required.
    QTest::newRow("defaults") << head + "wordcount=3\nsynwordcount=many\n" << true << u"Dictionary"_s << qint64(0)
                              << 32 << std::optional<QString>();
    QTest::newRow("64-bit offsets") << head + "wordcount=3\nidxoffsetbits=64\n" << true << u"Dictionary"_s
                                    << qint64(0) << 64 << std::optional<QString>();
    // Values are not trimmed: "64 " differs from "64", and the width stays at the default of 32
    // bits.
    QTest::newRow("64 with a space is not 64") << head + "wordcount=3\nidxoffsetbits=64 \n" << true
                                               << u"Dictionary"_s << qint64(0) << 32 << std::optional<QString>();
    QTest::newRow("later line wins") << head + "wordcount=3\nbookname=A\nbookname=B\n" << true << u"B"_s
                                     << qint64(0) << 32 << std::optional<QString>();
    // The word count is well formed here; the CR LF line ends alone make the file invalid.
    QTest::newRow("CR LF makes one line") << "StarDict's dict ifo file\r\nwordcount=3\r\n"_ba << false << QString()
                                          << qint64(0) << 32 << std::optional<QString>();
    QTest::newRow("no word count") << head + "bookname=A\n" << false << QString() << qint64(0) << 32
                                   << std::optional<QString>();
    QTest::newRow("word count with a space") << head + "wordcount= 3\n" << false << QString() << qint64(0) << 32
                                             << std::optional<QString>();
    // Twenty digits do not fit into a signed 64-bit number, whose largest value has nineteen. An
    // overflowing word count is treated like a missing one.
    QTest::newRow("word count beyond 64 bits") << head + "wordcount=99999999999999999999\n" << false << QString()
                                               << qint64(0) << 32 << std::optional<QString>();
    QTest::newRow("wrong first line") << "StarDict dict ifo file\nwordcount=3\n"_ba << false << QString() << qint64(0)
                                      << 32 << std::optional<QString>();
    // One invalid byte refuses the whole info file. Headwords and definitions are more lenient and
    // get U+FFFD in its place.
    QTest::newRow("not UTF-8") << head + "bookname=\xff\nwordcount=3\n" << false << QString() << qint64(0) << 32
                               << std::optional<QString>();
}

void tst_DictionaryService::parseInfo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    const std::optional<StarDictInfo> info = DictionaryService::parseInfo(bytes);
    QCOMPARE(info.has_value(), valid);
    // The invalid rows end here, since there is no value left to dereference below.
    if (!valid)
        return;
    QTEST(info->bookName, "bookName");
    // Every valid row uses a word count of 3, so it needs no column of its own.
    QCOMPARE(info->wordCount, 3);
    QTEST(info->synWordCount, "synWordCount");
    QTEST(info->idxOffsetBits, "offsetBits");
    QTEST(info->sameTypeSequence, "sameTypeSequence");
    // parseInfo sees only the file's contents. The language codes come from the file name, through
    // languageCodes, and are still unset at this point.
    QVERIFY(!info->sourceCode && !info->targetCode);
}

void tst_DictionaryService::indexAndSynonymRecords()
{
    using namespace StarDictFixture;
    // 64-bit offsets, one beyond the signed range, an empty headword and a truncated tail.
    const QByteArray wide = "kata\0"_ba + bigEndian64(5) + bigEndian32(7) + "\0"_ba + bigEndian64(1) + bigEndian32(1)
        + "besar\0"_ba + bigEndian64(0xFFFF'FFFF'FFFF'FFF0ULL) + bigEndian32(2) + "sisa\0"_ba + bigEndian64(9);
    const QList<DictionaryIndexRecord> records = DictionaryService::parseIndex(wide, 64);
    // Of four records two remain: the empty headword is skipped, and "sisa" has its eight offset
    // bytes but no size after them.
    QCOMPARE(records.size(), 2);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(records[0], (DictionaryIndexRecord{u"kata"_s, 5, 7}));
    QCOMPARE(records[1].word, u"besar"_s);
    // 0xFFFFFFFFFFFFFFF0 read as a signed number is -16. The record stays in the list, so code
    // that uses an offset has to check its range.
    QVERIFY(records[1].offset < 0);

    // A 32-bit offset is unsigned: 0xFFFFFFFF must become 4,294,967,295 and not -1. The last
    // headword has no terminating zero and gives no record.
    const QByteArray narrow = "r\xc3\xa4h\xff\0"_ba + bigEndian32(0xFFFFFFFF) + bigEndian32(3) + "no zero";
    const QList<DictionaryIndexRecord> narrowRecords = DictionaryService::parseIndex(narrow, 32);
    QCOMPARE(narrowRecords, (QList<DictionaryIndexRecord>{{u"räh\uFFFD"_s, 0xFFFFFFFFLL, 3}}));

    const QByteArray syn = "rumah-rumah\0"_ba + bigEndian32(0) + "\0"_ba + bigEndian32(1) + "jauh\0"_ba
        + bigEndian32(2) + "kedai\0"_ba + bigEndian32(1) + "pendek\0"_ba;
    // With two headwords the valid positions are 0 and 1, so "jauh" with position 2 is dropped, as
    // is the empty synonym. Parsing goes on after both and still finds "kedai"; "pendek" lacks its
    // position bytes.
    QCOMPARE(DictionaryService::parseSyn(syn, 2),
             (QList<std::pair<QString, int>>{{u"rumah-rumah"_s, 0}, {u"kedai"_s, 1}}));
}

void tst_DictionaryService::inflateGzip_data()
{
    using namespace StarDictFixture;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");

    // The length of 12 is passed because the text contains a zero byte, at which a plain C string
    // would end. Repeated 300 times, it makes 3,600 bytes.
    const QByteArray text = QByteArray("rumah\0house\n", 12).repeated(300);
    QTest::newRow("plain header") << gzip(text) << text;
    // The extra field is two id bytes, the length 6 with its low byte first, and six bytes of
    // data. Both this field and the zero-terminated name must be skipped to reach the stream.
    QTest::newRow("extra field and file name") << gzip(text, "RA\x06\0ABCDEF"_ba, "kamus.dict") << text;

    // Extra length bytes 0xFE 0x01: the stream starts at 12 + 510.
    const QByteArray wideExtra = gzip(text, QByteArray(510, 'x'));
    // Checks the fixture before the row relies on it. Both length bytes are non-zero, so reading
    // them in the wrong order would give 65,025 instead of 510 and miss the stream.
    QCOMPARE(wideExtra.mid(522, 4), rawDeflate(text).first(4));
    QTest::newRow("extra length 510") << wideExtra << text;

    // The flag byte 0x08 announces a file name, but no zero follows it, so the search for its end
    // must stop at the end of the data. At 40 bytes the input is not refused merely for being
    // short.
    QByteArray unterminatedName = "\x1f\x8b\x08\x08\0\0\0\0\0\x03kamus.dict"_ba;
    unterminatedName += QByteArray(20, 'a');
    QTest::newRow("file name without terminator") << unterminatedName << QByteArray();
    // A ten-byte header and an eight-byte trailer already take 18 bytes, which leaves no room for
    // a stream.
    QTest::newRow("18 bytes") << gzip("a").first(18) << QByteArray();
    QTest::newRow("not deflate") << "\x1f\x8b\x07\0\0\0\0\0\0\x03"_ba + QByteArray(20, '\0') << QByteArray();
    const QByteArray whole = gzip(text);
    // The trailer is put back after the cut, so the size it states is still right and only the
    // stream itself shows that data is missing. Partial text must not be returned.
    QByteArray truncated = whole.first(whole.size() / 2) + whole.last(8);
    QTest::newRow("stream cut short") << truncated << QByteArray();
    // The flag byte 0x02 puts two checksum bytes after the header, so the stream starts at offset
    // 12. The row expects the text although the trailer holds 0 as its CRC-32, so the checksums do
    // not decide the result.
    QTest::newRow("header checksum flag")
        << "\x1f\x8b\x08\x02\0\0\0\0\0\x03\xAA\xBB"_ba + rawDeflate(text) + littleEndian32(0)
            + littleEndian32(quint32(text.size()))
        << text;
}

void tst_DictionaryService::inflateGzip()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    const std::optional<QByteArray> inflated = DictionaryService::inflateGzip(file);
    QCOMPARE(inflated.value_or(QByteArray()), expected);
    // The line above cannot tell a failure from an empty result, since value_or turns both into an
    // empty array. Rows that expect nothing must fail outright.
    QCOMPARE(inflated.has_value(), !expected.isEmpty());
}

void tst_DictionaryService::inflateStopsAtTheOutputLimit()
{
    // A small bomb: 4 MiB of zeros in a few kilobytes, with a trailer claiming 10 bytes.
    QByteArray bomb = StarDictFixture::gzip(QByteArray(4 * 1024 * 1024, '\0'));
    // The last four bytes of a gzip file state the uncompressed size. With 10 there, a limit that
    // trusted this number would let the data through, so the real output has to be counted.
    bomb.replace(bomb.size() - 4, 4, StarDictFixture::littleEndian32(10));
    QVERIFY(bomb.size() < 16 * 1024);
    QVERIFY(!DictionaryService::inflateGzip(bomb, 1024 * 1024));
    // The limit is inclusive: exactly 4 MiB of output passes a limit of 4 MiB. The false size of
    // 10 neither shortens the result nor makes it fail.
    QCOMPARE(DictionaryService::inflateGzip(bomb, 4 * 1024 * 1024).value_or(QByteArray()).size(), 4 * 1024 * 1024);

    // Through a load: the cap gives the decompression error.
    const QString path = folder(u"bomb"_s);
    StarDictFixture::Files files = StarDictFixture::make({{"kosong", "m" + QByteArray(2 * 1024 * 1024, ' ')}});
    StarDictFixture::writeInto(path, u"kosong"_s, files, true);
    DictionaryService service;
    // Has to be set before the load. The definition is 2 MiB of spaces and a type byte, about
    // twice this limit.
    service.setInflateLimit(1024 * 1024);
    const DictionaryLoadResult result = load(service, path);
    QVERIFY(!result);
    QCOMPARE(result.error().message(), u"Could not decompress kosong.dict.dz"_s);
}

void tst_DictionaryService::loadErrors_data()
{
    using namespace StarDictFixture;
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty folder") << u"empty"_s
                                  << u"No StarDict dictionary here. Expected a folder with matching .ifo and .idx files."_s;
    QTest::newRow("missing folder") << u"missing"_s
                                    << u"No StarDict dictionary here. Expected a folder with matching .ifo and .idx files."_s;
    QTest::newRow("bad info") << u"badInfo"_s << u"kamus.ifo is not a valid StarDict info file."_s;
    QTest::newRow("only empty headwords") << u"emptyIndex"_s << u"kamus.idx contains no entries."_s;
    QTest::newRow("no definitions") << u"missingDict"_s << u"kamus.dict is missing."_s;
    QTest::newRow("corrupt compressed definitions") << u"inflateFailed"_s << u"Could not decompress kamus.dict.dz"_s;
    // The system's own error text follows the colon and differs between platforms, so loadErrors
    // compares only the start of the message.
    QTest::newRow("unreadable index") << u"unreadableIndex"_s << u"Could not read kamus.idx: "_s;
}

void tst_DictionaryService::loadErrors()
{
    using namespace StarDictFixture;
    QFETCH(QString, scenario);
    QFETCH(QString, message);

    const QString path = folder(scenario);
    // Each scenario starts from files that would load and breaks one thing, so the error can have
    // only that cause. "empty" matches no branch below and keeps the bare folder.
    const Files good = make(malayWords());
    QDir().mkpath(path);
    const QDir dir(path);
    if (scenario == u"badInfo") {
        Files files = good;
        // Renames the key, so the file keeps its correct first line but has no word count.
        files.info.replace("wordcount", "words");
        writeInto(path, u"kamus"_s, files);
    } else if (scenario == u"emptyIndex") {
        Files files = good;
        // One complete record whose headword is empty: the parser skips it, which leaves an index
        // without entries.
        files.index = "\0"_ba + bigEndian32(0) + bigEndian32(4);
        writeInto(path, u"kamus"_s, files);
    } else if (scenario == u"missingDict") {
        writeInto(path, u"kamus"_s, good);
        QFile::remove(dir.filePath(u"kamus.dict"_s));
    } else if (scenario == u"inflateFailed") {
        writeInto(path, u"kamus"_s, good, true);
        // A block of the reserved type: not DEFLATE data.
        write(dir.filePath(u"kamus.dict.dz"_s), "\x1f\x8b\x08\0\0\0\0\0\0\x03"_ba + QByteArray(20, '\xff')
                  + littleEndian32(0) + littleEndian32(100));
    } else if (scenario == u"unreadableIndex") {
        writeInto(path, u"kamus"_s, good);
        // The real file must go first, because QFile::link does not replace an existing file.
        // "gone.idx" is never created, so the link leads nowhere.
        QFile::remove(dir.filePath(u"kamus.idx"_s));
        // Listed but not readable (permissions do not stop a test run as root).
        QVERIFY(QFile::link(dir.filePath(u"gone.idx"_s), dir.filePath(u"kamus.idx"_s)));
    } else if (scenario == u"missing") {
        // Undoes the mkpath above, which runs for every scenario.
        QDir(path).removeRecursively();
    }

    DictionaryService service;
    const DictionaryLoadResult result = load(service, path);
    QVERIFY(!result);
    QVERIFY2(result.error().message().startsWith(message), qPrintable(result.error().message()));
    // A failed first load leaves the service as it was, without a dictionary.
    QVERIFY(!service.info());
}

void tst_DictionaryService::indexSizeLimitIsCheckedBeforeReading()
{
    using namespace StarDictFixture;
    const QString path = folder(u"large"_s);
    writeInto(path, u"kamus"_s, make(malayWords()));
    QFile index(QDir(path).filePath(u"kamus.idx"_s));
    // Sparse files: the zeros after the records read as empty headwords and are skipped.
    QVERIFY(index.resize(DictionaryService::maxIndexBytes));
    // Exactly the maximum size is still accepted; one byte more, below, is refused.
    DictionaryService accepting;
    QVERIFY(load(accepting, path));
    QCOMPARE(numbered(lookUp(accepting, u"rumah"_s)), QStringList{u"0:rumah"_s});

    QVERIFY(index.resize(DictionaryService::maxIndexBytes + 1));
    // A new service is needed: the first one already holds this folder and would answer from
    // memory without looking at the new size.
    DictionaryService refusing;
    const DictionaryLoadResult result = load(refusing, path);
    QCOMPARE(result.error(), (DictionaryLoadError{Kind::indexTooLarge, u"kamus"_s, DictionaryService::maxIndexBytes + 1, {}}));
    // Sizes are shown in whole units of 1,048,576 bytes, rounded down, so one byte above the limit
    // still reads as 64 MB.
    QCOMPARE(result.error().message(), u"That dictionary's index is too large (64 MB). Maximum 64 MB."_s);
}

void tst_DictionaryService::errorMessages()
{
    // 70,000,000 / 1,048,576 is about 66.8, and the message drops the fraction.
    QCOMPARE((DictionaryLoadError{Kind::indexTooLarge, {}, 70'000'000, {}}).message(),
             u"That dictionary's index is too large (66 MB). Maximum 64 MB."_s);
    QCOMPARE(DictionaryLoadError::named(Kind::missingDict, u"kamus-ms-en"_s).message(), u"kamus-ms-en.dict is missing."_s);
}

void tst_DictionaryService::loadsPlainAndCompressedDefinitions_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<bool>("wideOffsets");
    QTest::newRow("plain, 32-bit offsets") << false << false;
    QTest::newRow("dictzip, 64-bit offsets") << true << true;
}

void tst_DictionaryService::loadsPlainAndCompressedDefinitions()
{
    QFETCH(bool, compressed);
    QFETCH(bool, wideOffsets);
    const QString path = folder(u"kamus"_s);
    // The base name matters here: "kamus-ms-en" supplies the codes behind the MS→EN label checked
    // below.
    StarDictFixture::writeInto(path, u"kamus-ms-en"_s,
                               StarDictFixture::make(malayWords(), {{"rumah-rumah", 0}}, {}, wideOffsets), compressed);
    DictionaryService service;
    const DictionaryLoadResult result = load(service, path);
    // The error is asked for only after a failure, since a successful result holds none.
    QVERIFY2(result, result ? "" : qPrintable(result.error().message()));
    QCOMPARE(result->bookName, u"Kamus"_s);
    QCOMPARE(result->forwardLabel(), u"MS→EN"_s);
    QCOMPARE(service.info(), *result);
    // Normalising gives "memukul", which is not a headword. Its candidates are tried in turn:
    // "ukul" misses, then "pukul" is found.
    const QList<DictionaryEntry> entries = lookUp(service, u"  Memukul! "_s);
    QCOMPARE(entries, (QList<DictionaryEntry>{{0, u"pukul"_s, u"To hit."_s}}));
}

void tst_DictionaryService::sameFolderTwiceReadsNothing()
{
    const QString path = folder(u"kamus"_s);
    StarDictFixture::writeInto(path, u"kamus"_s, StarDictFixture::make(malayWords()));
    DictionaryService service;
    const DictionaryLoadResult first = load(service, path);
    QVERIFY(first);
    // With the files gone, the second load can succeed only from memory. The added slash shows
    // that paths are compared in a cleaned form.
    QVERIFY(QDir(path).removeRecursively());
    const DictionaryLoadResult second = load(service, path + u"/"_s);
    QVERIFY(second);
    QCOMPARE(*second, *first);
    QCOMPARE(lookUp(service, u"rumah"_s).size(), 1);
}

void tst_DictionaryService::brokenFolderKeepsTheLoadedOne()
{
    const QString good = folder(u"good"_s);
    StarDictFixture::writeInto(good, u"kamus"_s, StarDictFixture::make(malayWords()));
    StarDictFixture::Files broken = StarDictFixture::make(malayWords());
    broken.info = "not a dictionary";
    StarDictFixture::writeInto(folder(u"broken"_s), u"kamus"_s, broken);

    DictionaryService service;
    QVERIFY(load(service, good));
    // The definitions have no glosses, so the answer is empty, but the reversed direction has now
    // been used before the broken load follows.
    QCOMPARE(lookUp(service, u"buku"_s, true).size(), 0);
    // The info, and the look-ups below, must still come from the good folder: a load replaces the
    // dictionary only once it has succeeded.
    QVERIFY(!load(service, folder(u"broken"_s)));
    QCOMPARE(service.info()->bookName, u"Kamus"_s);
    QCOMPARE(numbered(lookUp(service, u"buku"_s)), QStringList{u"0:buku"_s});
}

void tst_DictionaryService::unloadForgetsEverything()
{
    const QString path = folder(u"kamus"_s);
    StarDictFixture::writeInto(path, u"kamus"_s, StarDictFixture::make(malayWords()));
    DictionaryService service;
    QVERIFY(load(service, path));
    QCoro::waitFor(service.unload());
    QVERIFY(!service.info());
    // Without a dictionary a look-up gives an empty list and not an error.
    QVERIFY(lookUp(service, u"rumah"_s).isEmpty());
    // The same folder loads again from its files after an unload.
    QVERIFY(QDir(path).removeRecursively());
    // In sameFolderTwiceReadsNothing the same steps succeed. Here the unload has also dropped the
    // remembered folder, so the missing files are noticed.
    QVERIFY(!load(service, path));
}

void tst_DictionaryService::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // A key is in lower case, without accents, and loses spaces and punctuation at both ends only.
    QTest::newRow("accent and full stop") << u"Café."_s << u"cafe"_s;
    QTest::newRow("spaces and exclamation") << u" Rumah! "_s << u"rumah"_s;
    QTest::newRow("inner punctuation and spaces kept") << u"«buku-buku,  lama»"_s << u"buku-buku,  lama"_s;
    // A plus sign is a symbol in Unicode and not punctuation, so it is part of the key.
    QTest::newRow("symbols stay") << u"+1"_s << u"+1"_s;
    QTest::newRow("line breaks and no-break space") << u"\u00a0\n\u2028kata\u0085\t"_s << u"kata"_s;
    // An "e" followed by a combining accent must give the same key as the single character "é", or
    // the two spellings would not find each other.
    QTest::newRow("decomposed input") << u"Cafe\u0301"_s << u"cafe"_s;
    QTest::newRow("punctuation only") << u"?!…"_s << QString();
}

void tst_DictionaryService::normalize()
{
    QFETCH(QString, text);
    QTEST(DictionaryService::normalize(text), "key");
}

void tst_DictionaryService::candidates_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    // Taking off "mem" gives "ukul", and "pukul" with the p that this prefix replaces; the shorter
    // prefix "me" gives "mukul". The query itself comes first, and the order is the order of the
    // look-up.
    QTest::newRow("prefix with restored consonant")
        << u"Memukul!"_s << QStringList{u"memukul"_s, u"ukul"_s, u"pukul"_s, u"mukul"_s};
    // The longest ending goes first: "ies", "es" and "s" leave "stud", "studi" and "studie".
    QTest::newRow("English suffixes") << u"studies"_s << QStringList{u"studies"_s, u"stud"_s, u"studi"_s, u"studie"_s};
    // Taking off the prefix would leave nothing, and an empty word is not a candidate.
    QTest::newRow("prefix alone") << u"di"_s << QStringList{u"di"_s};
    QTest::newRow("doubled word") << u"buku-buku"_s << QStringList{u"buku-buku"_s, u"buku"_s};
    // "meng" gives "ambil" and, with a restored k, "kambil"; "men" gives "gambil" and, with a
    // restored t, "tgambil"; "me" gives "ngambil". Candidates need not be real words, since the
    // index decides.
    QTest::newRow("several prefixes") << u"mengambil"_s
                                      << QStringList{u"mengambil"_s, u"ambil"_s, u"kambil"_s, u"gambil"_s,
                                                     u"tgambil"_s, u"ngambil"_s};
    QTest::newRow("suffix") << u"makanan"_s << QStringList{u"makanan"_s, u"makan"_s};
    QTest::newRow("nothing") << u"  ...  "_s << QStringList{};
}

void tst_DictionaryService::candidates()
{
    QFETCH(QString, query);
    QTEST(DictionaryService::candidates(query), "expected");
}

void tst_DictionaryService::lookUpFindsHeadwordsAndSynonyms()
{
    const QString path = folder(u"kamus"_s);
    StarDictFixture::writeInto(path, u"kamus"_s,
                               StarDictFixture::make({{"rumah", "mA house."}, {"Buku", "mBook."}, {"buku", "mTome."},
                                                      {"BUKU", "mVolume."}},
                                                     {{"Rumah-Rumah", 0}, {"teratak", 0}}));
    DictionaryService service;
    QVERIFY(load(service, path));
    // The three spellings share the key "buku", so all of them are returned, in the order of the
    // index and with their own spelling.
    QCOMPARE(numbered(lookUp(service, u"buku"_s)), (QStringList{u"0:Buku"_s, u"1:buku"_s, u"2:BUKU"_s}));
    // A synonym gives its headword, numbered 0.
    QCOMPARE(lookUp(service, u"teratak"_s), (QList<DictionaryEntry>{{0, u"rumah"_s, u"A house."_s}}));
    // Synonyms are normalised like headwords: "Rumah-Rumah" in the file is found in lower case.
    QCOMPARE(numbered(lookUp(service, u"rumah-rumah"_s)), QStringList{u"0:rumah"_s});
    // This query and the next two normalise to an empty key, which matches nothing; "kereta" is an
    // ordinary miss.
    QVERIFY(lookUp(service, u""_s).isEmpty());
    QVERIFY(lookUp(service, u"   "_s).isEmpty());
    QVERIFY(lookUp(service, u"?!"_s).isEmpty());
    QVERIFY(lookUp(service, u"kereta"_s).isEmpty());
}

void tst_DictionaryService::lookUpSkipsUnusableRecords()
{
    using namespace StarDictFixture;
    Files files = make({{"buku", "mBook."}, {"buku", ""}, {"buku", "mTome."}});
    // A record pointing past the definitions is left out too.
    files.index += "buku\0"_ba + bigEndian32(1000) + bigEndian32(5);
    writeInto(folder(u"gaps"_s), u"kamus"_s, files);
    DictionaryService service;
    QVERIFY(load(service, folder(u"gaps"_s)));
    // An id is the position among the records of this key, not in the answer. Record 1 has an
    // empty definition and record 3 lies outside the data, so 0 and 2 remain and the gap stays.
    QCOMPARE(numbered(lookUp(service, u"buku"_s)), (QStringList{u"0:buku"_s, u"2:buku"_s}));
}

void tst_DictionaryService::firstPresentCandidateDecides()
{
    using namespace StarDictFixture;
    // "memukul" is a headword whose only record lies outside the definitions; "pukul" would match.
    Files files = make({{"pukul", "mTo hit."}});
    files.index += "memukul\0"_ba + bigEndian32(900) + bigEndian32(4);
    writeInto(folder(u"k"_s), u"kamus"_s, files);
    DictionaryService service;
    QVERIFY(load(service, folder(u"k"_s)));
    // The search stops at the first candidate that the index contains, even if none of its records
    // can be shown. It does not go on to "pukul", which works when asked for directly.
    QVERIFY(lookUp(service, u"memukul"_s).isEmpty());
    QCOMPARE(numbered(lookUp(service, u"pukul"_s)), QStringList{u"0:pukul"_s});
}

void tst_DictionaryService::definition_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<QString>>("sequence");
    QTest::addColumn<QString>("text");
    // Without a type sequence the first byte is the type and is removed, and the text ends at the
    // first zero byte.
    QTest::newRow("type byte, cut at zero") << "mhello\0more"_ba << std::optional<QString>() << u"hello"_s;
    // With a sequence there is no type byte to remove. For two types the zero is kept as part of
    // the text, and only the outer spaces go.
    QTest::newRow("two-type sequence keeps the zero") << "  one\0two  "_ba << std::optional(u"tm"_s)
                                                      << u"one\u0000two"_s;
    // Type "h" sends the text through plainText, which removes the tags and decodes "&amp;lt;" one
    // level, to "&lt;".
    QTest::newRow("markup") << "<p>a &amp;lt; b</p><br>"_ba << std::optional(u"h"_s) << u"a &lt; b"_s;
    QTest::newRow("XDXF by type byte") << "x<k>kata</k><dtrn>word</dtrn>"_ba << std::optional<QString>()
                                       << u"kataword"_s;
    // Types are compared with their case: under "H" the tags stay and the text is only trimmed.
    QTest::newRow("upper-case H is not markup") << " <b>x</b> "_ba << std::optional(u"H"_s) << u"<b>x</b>"_s;
    QTest::newRow("empty sequence reads the type byte") << "m word "_ba << std::optional(QString()) << u"word"_s;
    QTest::newRow("invalid UTF-8") << "mab\xff"_ba << std::optional<QString>() << u"ab\uFFFD"_s;
    QTest::newRow("nothing") << QByteArray() << std::optional(u"m"_s) << QString();
}

void tst_DictionaryService::definition()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<QString>, sequence);
    QTEST(DictionaryService::definition(bytes, sequence), "text");
}

void tst_DictionaryService::plainText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");
    // Each entity is decoded once and the result is not read again, so "&amp;lt;" ends as "&lt;"
    // and not as "<". An entity outside the known set, such as "&copy;", stays as written.
    QTest::newRow("entities once") << u"&amp;lt; &lt;&gt;&quot;&#39;&nbsp;x &copy;"_s << u"&lt; <>\"' x &copy;"_s;
    // div, li, br, p and tr break the line, whatever their case. Several breaks in a row leave no
    // empty lines, and runs of spaces shrink to one.
    QTest::newRow("block tags break lines")
        << u"<div class=\"a\">one</div><LI>two<BR/>three<p>  four   five  </p><tr>"_s
        << u"one\ntwo\nthree\nfour five"_s;
    QTest::newRow("inline tags and h1 write nothing") << u"<b>a</b><td>b</td><h1>c</h1>"_s << u"abc"_s;
    QTest::newRow("stray closing bracket") << u"a > b"_s << u"a > b"_s;
    // A "<" without its closing bracket takes the rest of the text with it.
    QTest::newRow("open tag at the end dropped") << u"kept<span class="_s << u"kept"_s;
    // Only spaces are merged: the tab stays and the two spaces after it become one.
    QTest::newRow("tabs stay inside a line") << u"a\t  b"_s << u"a\t b"_s;
}

void tst_DictionaryService::plainText()
{
    QFETCH(QString, markup);
    QTEST(DictionaryService::plainText(markup), "text");
}

void tst_DictionaryService::glosses_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QStringList>("expected");
    // "noun" opens a section, the bracketed remark is dropped, and commas and semicolons separate
    // the glosses. "Verb" opens the next section despite its capital; there "to" is removed and
    // the colon cuts off "tinggal".
    QTest::newRow("four-line example")
        << u"noun\n(colloquial) house, home; dwelling\nVerb\nto live: tinggal"_s
        << QStringList{u"house"_s, u"home"_s, u"dwelling"_s, u"live"_s};
    // Text counts only below a part-of-speech line, so this definition gives nothing.
    QTest::newRow("no section") << u"house, home"_s << QStringList{};
    // The spelling line gives no gloss but leaves the section open, so "house" still counts.
    QTest::newRow("spelling line") << u"noun\nAlternative spelling of rumah\nhouse"_s << QStringList{u"house"_s};
    // "Etymology" is read as a heading of another kind, and what follows it is ignored until a new
    // section opens.
    QTest::newRow("heading closes the section") << u"noun\nEtymology\nfrom Sanskrit"_s << QStringList{};
    QTest::newRow("full stop keeps the section") << u"noun\nA house.\nhome"_s << QStringList{u"house"_s, u"home"_s};
    // Three capitalised names are skipped as a list and the section stays open. With two names, as
    // in the row further down, the line counts as a heading, closes the section and loses "house".
    QTest::newRow("capitalised list") << u"noun\nIndonesia, Malaysia, Brunei\ncountry"_s << QStringList{u"country"_s};
    // The second piece starts in lower case, so the line is neither heading nor list. The glosses
    // lose their capital and their article.
    QTest::newRow("name and gloss") << u"noun\nJakarta, the capital city"_s
                                    << QStringList{u"jakarta"_s, u"capital city"_s};
    QTest::newRow("two capitalised words are a heading") << u"noun\nIndonesia, Malaysia\nhouse"_s << QStringList{};
    QTest::newRow("dash cuts") << u"adjective\nbig — large"_s << QStringList{u"big"_s};
    // Four words remain after "to" is removed, which is too long for a gloss.
    QTest::newRow("too many words") << u"verb\nto run very quickly away"_s << QStringList{};
    // "by" has none of the vowels looked for, and "café" has a letter outside ASCII; either is
    // enough to drop a gloss.
    QTest::newRow("no vowel, non-ASCII") << u"noun\nby; café"_s << QStringList{};
    QTest::newRow("label line") << u"noun\nSynonyms: rumah\nhouse"_s << QStringList{u"house"_s};
    QTest::newRow("bracketed remark and quotes") << u"noun\n\"shelter\" (temporary)"_s << QStringList{u"shelter"_s};
}

void tst_DictionaryService::glosses()
{
    QFETCH(QString, definition);
    QTEST(DictionaryService::glosses(definition), "expected");
}

void tst_DictionaryService::reverseIndexesEachRecordOnce()
{
    const QString path = folder(u"kamus"_s);
    StarDictFixture::writeInto(path, u"kamus-ms-en"_s,
                               StarDictFixture::make({{"rumah", "mnoun\nhouse, home\nhouse"},
                                                      {"kedai", "mnoun\nshop"},
                                                      {"teratak", "mnoun\nhut; house"}}));
    DictionaryService service;
    QVERIFY(load(service, path));
    // "rumah" names "house" on two lines but is listed once. The query is normalised, so its
    // capital does not matter.
    QCOMPARE(numbered(lookUp(service, u"House"_s, true)), (QStringList{u"0:rumah"_s, u"1:teratak"_s}));
    QCOMPARE(numbered(lookUp(service, u"shop"_s, true)), QStringList{u"0:kedai"_s});
    // No candidates in this direction: "shops" is not "shop".
    QVERIFY(lookUp(service, u"shops"_s, true).isEmpty());
}

void tst_DictionaryService::reverseShowsTheFirstEightRecords()
{
    QList<Word> words;
    for (int i = 0; i < 12; ++i)
        words.append({"kata" + QByteArray::number(i), "mnoun\nword"});
    StarDictFixture::writeInto(folder(u"k"_s), u"kamus"_s, StarDictFixture::make(words));
    DictionaryService service;
    QVERIFY(load(service, folder(u"k"_s)));
    const QList<DictionaryEntry> entries = lookUp(service, u"word"_s, true);
    QCOMPARE(entries.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(entries[i].id, i);
        // The records keep the order of the files. Sorted as text, "kata10" would come third,
        // before "kata2".
        QCOMPARE(entries[i].word, u"kata%1"_s.arg(i));
    }
}

void tst_DictionaryService::reverseIsRebuiltAfterANewLoad()
{
    StarDictFixture::writeInto(folder(u"a"_s), u"a"_s, StarDictFixture::make({{"rumah", "mnoun\nhouse"}}));
    StarDictFixture::writeInto(folder(u"b"_s), u"b"_s, StarDictFixture::make({{"wisma", "mnoun\nhouse"}}));
    DictionaryService service;
    QVERIFY(load(service, folder(u"a"_s)));
    // This look-up builds the reverse index of the first dictionary. Without it the second load
    // would have no old index to discard, and the test would prove nothing.
    QCOMPARE(numbered(lookUp(service, u"house"_s, true)), QStringList{u"0:rumah"_s});
    QVERIFY(load(service, folder(u"b"_s)));
    QCOMPARE(numbered(lookUp(service, u"house"_s, true)), QStringList{u"0:wisma"_s});
}

void tst_DictionaryService::lookUpDuringALoadSeesOneDictionary()
{
    StarDictFixture::writeInto(folder(u"a"_s), u"a"_s, StarDictFixture::make({{"rumah", "mHouse."}}));
    StarDictFixture::writeInto(folder(u"b"_s), u"b"_s, StarDictFixture::make({{"rumah", "mHome."}}));
    DictionaryService service;
    QVERIFY(load(service, folder(u"a"_s)));

    // Asked in this order: the look-up queued behind the load sees the new dictionary only.
    QList<DictionaryEntry> before;
    QList<DictionaryEntry> after;
    // The captures live in the lambda object and not in the coroutine, so each lambda is a named
    // variable that outlives its task. A temporary would leave the resumed coroutine with dangling
    // references.
    auto lookUpBefore = [&]() -> QCoro::Task<> { before = co_await service.lookUp(u"rumah"_s); };
    bool loadedB = false;
    auto loadB = [&]() -> QCoro::Task<> { loadedB = bool(co_await service.load(folder(u"b"_s))); };
    auto lookUpAfter = [&]() -> QCoro::Task<> { after = co_await service.lookUp(u"rumah"_s); };
    // A QCoro task starts running when it is called, so these three lines put the requests to the
    // service in exactly this order.
    QCoro::Task<> first = lookUpBefore();
    QCoro::Task<> second = loadB();
    QCoro::Task<> third = lookUpAfter();
    // The tasks are already under way, so the order of waiting does not change their results. All
    // three must end before the comparisons read the variables.
    QCoro::waitFor(third);
    QCoro::waitFor(second);
    QCoro::waitFor(first);
    QVERIFY(loadedB);
    QCOMPARE(before, (QList<DictionaryEntry>{{0, u"rumah"_s, u"House."_s}}));
    QCOMPARE(after, (QList<DictionaryEntry>{{0, u"rumah"_s, u"Home."_s}}));
}

void tst_DictionaryService::destroyedDuringALoad()
{
    QList<Word> many;
    // Enough compressed data to keep the load busy while the service is destroyed below.
    for (int i = 0; i < 20000; ++i)
        many.append({"kata" + QByteArray::number(i), "mnoun\nword number " + QByteArray::number(i)});
    StarDictFixture::writeInto(folder(u"big"_s), u"big"_s, StarDictFixture::make(many), true);

    auto service = std::make_unique<DictionaryService>();
    std::optional<DictionaryLoadResult> result;
    auto loadBig = [&]() -> QCoro::Task<> { result = co_await service->load(folder(u"big"_s)); };
    QCoro::Task<> loading = loadBig();
    auto queuedLookUp = [&service]() -> QCoro::Task<QList<DictionaryEntry>> { co_return co_await service->lookUp(u"kata1"_s); };
    QCoro::Task<QList<DictionaryEntry>> lookingUp = queuedLookUp();
    // Both tasks have started and used the pointer before this line, and neither reads it again
    // when it resumes. Only the service's own handling of unfinished requests is tested.
    service.reset();
    QCoro::waitFor(loading);
    // The load must still resume its caller, and with an error; otherwise the wait above would
    // never end. The queued look-up likewise ends with an empty list.
    QVERIFY(result && !*result);
    QVERIFY(QCoro::waitFor(lookingUp).isEmpty());
}

} // namespace DictionaryServiceTest

// Creates an application object without a GUI, which is enough for the event loop that waitFor
// needs. The .moc file is included because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(DictionaryServiceTest::tst_DictionaryService)
#include "tst_DictionaryService.moc"
