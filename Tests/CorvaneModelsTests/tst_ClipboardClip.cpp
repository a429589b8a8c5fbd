/*
 * Checks how the clipboard history grows, what is kept out of it, which clips count as links and
 * how clips are stored. ClipboardClip::adding takes a list and returns a new one, so each test
 * passes its own list in and compares the result. Deciding whether to record at all is a separate
 * question, answered from the data types on the clipboard and not from the text. The last tests
 * encode clips as JSON, read them back and make sure that damaged entries are refused.
 */
#include "CorvaneModels/Clipboard/ClipboardClip.h"
#include "CorvaneModels/Clipboard/Graphemes.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ClipboardClipTest {

namespace {

// The two times are 90 minutes apart, so copiedAt shows whether a clip was in the list before or
// was made by the call under test.
const QDateTime earlier(QDate(2024, 3, 1), QTime(9, 0), QTimeZone::utc());
const QDateTime clipNow(QDate(2024, 3, 1), QTime(10, 30), QTimeZone::utc());

// The id is random, so two clips with the same text still differ; the tests compare texts where
// identity does not matter.
ClipboardClip clip(const QString &text)
{
    return ClipboardClip{QUuid::createUuid(), text, earlier};
}

// The newest clip comes first in a history, so "clip 1" is the newest and the clip with the
// highest number the oldest.
QList<ClipboardClip> numberedClips(int count)
{
    QList<ClipboardClip> clips;
    for (int i = 1; i <= count; ++i)
        clips.append(clip(u"clip %1"_s.arg(i)));
    return clips;
}

QStringList texts(const QList<ClipboardClip> &clips)
{
    QStringList result;
    for (const ClipboardClip &c : clips)
        result.append(c.text);
    return result;
}

} // namespace

class tst_ClipboardClip : public QObject
{
    Q_OBJECT

private slots:
    void adding_data();
    void adding();
    void addingMakesANewEntry();
    void addingCutsLongText();
    void shouldRecord_data();
    void shouldRecord();
    void passwordManagerCopyIsNotRecorded();
    void isLink_data();
    void isLink();
    void storedForm();
    void decodeFailures_data();
    void decodeFailures();
};

void tst_ClipboardClip::adding_data()
{
    QTest::addColumn<QList<ClipboardClip>>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QStringList>("expected");

    const QList<ClipboardClip> three{clip(u"alpha"_s), clip(u" beta "_s), clip(u"beta"_s)};

    QTest::newRow("new text first") << three << u"gamma"_s << qsizetype(20)
                                    << QStringList{u"gamma"_s, u"alpha"_s, u" beta "_s, u"beta"_s};
    // Blank text returns the list before the limit is applied: three clips stay three although the
    // limit is 1.
    QTest::newRow("spaces and line breaks only: unchanged, even over the limit")
        << three << u"  \n\r\t "_s << qsizetype(1) << texts(three);
    QTest::newRow("empty: unchanged") << three << QString() << qsizetype(20) << texts(three);
    // Texts are compared as copied, spaces included, so " beta " replaces its own earlier clip and
    // leaves "beta" alone.
    QTest::newRow("copied again with its spaces: moved to the top, the bare words stay")
        << three << u" beta "_s << qsizetype(20) << QStringList{u" beta "_s, u"alpha"_s, u"beta"_s};
    QTest::newRow("stored untrimmed") << QList<ClipboardClip>() << u"  hello\n"_s << qsizetype(20)
                                      << QStringList{u"  hello\n"_s};
    // The new text makes 21, so "clip 20" is dropped and 1 to 19 stay. The expected list comes
    // from a second set of clips with other ids, which is fine because just the texts are
    // compared.
    QTest::newRow("twenty clips and a new text: the oldest falls out")
        << numberedClips(20) << u"new"_s << qsizetype(20)
        << QStringList{u"new"_s} + texts(numberedClips(20)).first(19);
    // The repeated text replaces its old clip, so the count stays at 20 and clips 1 to 19 remain.
    QTest::newRow("twenty clips and the oldest copied again: nothing else lost")
        << numberedClips(20) << u"clip 20"_s << qsizetype(20)
        << QStringList{u"clip 20"_s} + texts(numberedClips(20)).first(19);
    QTest::newRow("limit zero") << three << u"gamma"_s << qsizetype(0) << QStringList();
}

void tst_ClipboardClip::adding()
{
    QFETCH(QList<ClipboardClip>, list);
    QFETCH(QString, text);
    QFETCH(qsizetype, limit);
    QFETCH(QStringList, expected);

    const QList<ClipboardClip> added = ClipboardClip::adding(text, list, limit, clipNow);
    QCOMPARE(texts(added), expected);
    // Here the whole clips are compared, ids and times included, so a rebuilt list with the same
    // texts would fail.
    if (text.trimmed().isEmpty()) {
        QCOMPARE(added, list);
        return;
    }
    // Clips kept from the list are the same entries, not copies with new identities.
    for (const ClipboardClip &kept : added.mid(1))
        QVERIFY(list.contains(kept));
}

void tst_ClipboardClip::addingMakesANewEntry()
{
    const ClipboardClip old = clip(u"beta"_s);
    const QList<ClipboardClip> added = ClipboardClip::adding(u"beta"_s, {clip(u"alpha"_s), old}, 20, clipNow);
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.first().text, u"beta"_s);
    // Copying a text again does not revive the old clip: the entry gets a new id and the new time,
    // so an id kept from before no longer finds it.
    QVERIFY(added.first().id != old.id);
    QVERIFY(!added.first().id.isNull());
    QCOMPARE(added.first().copiedAt, clipNow);

    // With the text alone given, the id and the time have to come from the defaults of the type.
    const ClipboardClip fresh{.text = u"x"_s};
    QVERIFY(!fresh.id.isNull());
    // The time is read from the real clock, so it is checked within a minute and not for an exact
    // value.
    QVERIFY(qAbs(fresh.copiedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void tst_ClipboardClip::addingCutsLongText()
{
    // 5000 characters keep their first 4000; a second copy of the same text replaces the clip,
    // since the cut texts are equal.
    const QString long5000 = QString(4000, u'a') + QString(1000, u'b');
    QList<ClipboardClip> list = ClipboardClip::adding(long5000, {}, 20, earlier);
    QCOMPARE(list.first().text, QString(4000, u'a'));
    // The cut has to come before the search for an equal text. The 5000 characters differ from the
    // 4000 stored, so searching first would leave two clips with the same text.
    list = ClipboardClip::adding(long5000, list, 20, clipNow);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().copiedAt, clipNow);

    // The cut never splits a character: an emoji sequence of seven code units is the 4000th.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    const QString withEmoji = QString(3999, u'x') + family + u"tail"_s;
    const QString cut = ClipboardClip::adding(withEmoji, {}, 20, clipNow).first().text;
    QCOMPARE(cut, QString(3999, u'x') + family);
    // The limit counts characters as a reader sees them, so the 3999 letters and the one joined
    // emoji make 4000 although the string holds more code units.
    QCOMPARE(Graphemes::count(cut), ClipboardClip::maxLength);

    // Characters with combining marks count once each, so 4000 of them are kept whole.
    QString accented;
    for (int i = 0; i < 4000; ++i)
        accented += u"e\u0301"_s;
    // Each pair of letter and accent takes two code units, 8000 in total. A limit on code units
    // would keep half of them; here nothing is lost, and the z below is dropped as character 4001.
    QCOMPARE(ClipboardClip::adding(accented, {}, 20, clipNow).first().text, accented);
    QCOMPARE(ClipboardClip::adding(accented + u'z', {}, 20, clipNow).first().text, accented);
}

// A single listed type is enough to keep a copy out, wherever it stands in the list. An empty list
// of types is recorded.
void tst_ClipboardClip::shouldRecord_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("record");

    const QString text = u"text/plain"_s;
    QTest::newRow("plain text alone") << QStringList{text} << true;
    QTest::newRow("no types") << QStringList() << true;
    QTest::newRow("plain text and transient") << QStringList{text, u"org.nspasteboard.TransientType"_s} << false;
    QTest::newRow("concealed") << QStringList{u"org.nspasteboard.ConcealedType"_s, text} << false;
    QTest::newRow("auto-generated") << QStringList{u"org.nspasteboard.AutoGeneratedType"_s} << false;
    QTest::newRow("password manager type") << QStringList{text, u"com.agilebits.onepassword"_s} << false;
    QTest::newRow("desktop password manager hint") << QStringList{text, u"x-kde-passwordManagerHint"_s} << false;
    // Types are matched whole: a name that is merely the beginning of a listed one does not block
    // the copy.
    QTest::newRow("similar but different type") << QStringList{text, u"org.nspasteboard.Concealed"_s} << true;
}

void tst_ClipboardClip::shouldRecord()
{
    QFETCH(QStringList, types);
    QFETCH(bool, record);
    QCOMPARE(ClipboardClip::shouldRecord(types), record);
}

void tst_ClipboardClip::passwordManagerCopyIsNotRecorded()
{
    // What a desktop password manager puts on the clipboard: the secret and its hint.
    QMimeData copy;
    copy.setText(u"hunter2"_s);
    // The same text is accepted without the hint, which shows that the hint alone makes the
    // difference below. Only format names are passed on, so neither the text nor the hint's value
    // can affect the answer.
    QVERIFY(ClipboardClip::shouldRecord(copy.formats()));
    copy.setData(u"x-kde-passwordManagerHint"_s, QByteArrayLiteral("secret"));
    QVERIFY(!ClipboardClip::shouldRecord(copy.formats()));

    // Each of the five types has its row in the table above; a new one changes this count and
    // needs a row too.
    QCOMPARE(ClipboardClip::doNotRecordTypes().size(), 5);
}

void tst_ClipboardClip::isLink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("link");

    // Spaces and line breaks around the address are ignored, while a space within it, as in the
    // rows further down, means it is not a link.
    QTest::newRow("https with spaces around it") << u"  https://example.com/a?b=1 \n"_s << true;
    QTest::newRow("http") << u"http://example.com"_s << true;
    QTest::newRow("ftp") << u"ftp://example.com/file"_s << false;
    QTest::newRow("host without a scheme") << u"example.com"_s << false;
    // The scheme has to be written in lower case. QUrl lowers it while parsing, so a check of the
    // parsed scheme alone would let this row through.
    QTest::newRow("upper-case scheme") << u"HTTPS://example.com"_s << false;
    QTest::newRow("mixed-case scheme") << u"Http://example.com"_s << false;
    QTest::newRow("space inside") << u"https://exa mple.com"_s << false;
    QTest::newRow("two words") << u"see https://example.com"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_ClipboardClip::isLink()
{
    QFETCH(QString, text);
    QFETCH(bool, link);
    QCOMPARE(clip(text).isLink(), link);
}

// Pins the stored form, since a change to it would make histories already saved unreadable.
void tst_ClipboardClip::storedForm()
{
    const ClipboardClip stored{QUuid::fromString(u"{0e9f7a3c-51b2-4d8e-a0c4-7b6e5d4c3b2a}"_s), u"hello"_s,
                               QDateTime(QDate(2001, 1, 1), QTime(0, 1, 0, 500), QTimeZone::utc())};
    const QJsonObject json = Json::encode(stored).toObject();
    QCOMPARE(json.size(), 3);
    // The id is stored in capitals and without braces, unlike the lower-case, braced text that
    // QUuid::toString gives by default.
    QCOMPARE(json.value("id"_L1).toString(), u"0E9F7A3C-51B2-4D8E-A0C4-7B6E5D4C3B2A"_s);
    QCOMPARE(json.value("text"_L1).toString(), u"hello"_s);
    // Times are stored as seconds since the start of 2001 in UTC, with fractions: one minute and
    // 500 ms after it is 60.5.
    QCOMPARE(json.value("copiedAt"_L1).toDouble(), 60.5);

    const QList<ClipboardClip> history = ClipboardClip::adding(u"b"_s, {stored}, 20, clipNow);
    const auto decoded = Json::decodeBytes<QList<ClipboardClip>>(Json::encodeBytes(history));
    QVERIFY(decoded);
    // Compares whole clips, so ids, times with their half second and the order of the list must
    // survive both ways.
    QCOMPARE(*decoded, history);
}

// Each row spoils one field and leaves the other two valid, so a failure points to that field.
// Nothing is filled in from defaults, although a clip built in code does get a default id and
// time.
void tst_ClipboardClip::decodeFailures_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("id missing") << QByteArray(R"({"text":"a","copiedAt":1})");
    QTest::newRow("text missing") << QByteArray(R"({"id":"0E9F7A3C-51B2-4D8E-A0C4-7B6E5D4C3B2A","copiedAt":1})");
    QTest::newRow("date missing") << QByteArray(R"({"id":"0E9F7A3C-51B2-4D8E-A0C4-7B6E5D4C3B2A","text":"a"})");
    // QUuid turns malformed text into a null id without an error, so the decoder has to refuse it
    // itself.
    QTest::newRow("id malformed") << QByteArray(R"({"id":"0E9F7A3C","text":"a","copiedAt":1})");
    QTest::newRow("text not text") << QByteArray(R"({"id":"0E9F7A3C-51B2-4D8E-A0C4-7B6E5D4C3B2A","text":7,"copiedAt":1})");
    // Only a number is accepted as a date; a readable date in text form is refused, not converted.
    QTest::newRow("date as text") << QByteArray(R"({"id":"0E9F7A3C-51B2-4D8E-A0C4-7B6E5D4C3B2A","text":"a","copiedAt":"2024-01-01"})");
}

void tst_ClipboardClip::decodeFailures()
{
    QFETCH(QByteArray, json);
    QVERIFY(!Json::decodeBytes<ClipboardClip>(json));
}

} // namespace ClipboardClipTest

// An application without a GUI is enough, as QMimeData belongs to Qt Core and the real clipboard
// is not touched.
QTEST_GUILESS_MAIN(ClipboardClipTest::tst_ClipboardClip)
#include "tst_ClipboardClip.moc"
