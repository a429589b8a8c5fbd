/*
 * Pins down the clipboard card's rules by calling ClipboardCardLogic and ClipboardCardModel
 * directly, with no QML engine. Most slots come in pairs: the one ending in _data fills a table,
 * and its partner runs once per row, fetching the columns by name. Expected values are written out
 * as literals or cut from the input text. Where the model is tested, it follows a real
 * ClipboardState, so a history set on the state has to arrive through the model's own signal and
 * getters.
 */
#include "CorvanePanelUI/Cards/Clipboard/ClipboardCardLogic.h"
#include "CorvanePanelUI/Cards/Clipboard/ClipboardCardModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ClipboardCardLogicTest {

namespace {

// Sets only the text; the clip's other fields keep the values its default construction gives them.
ClipboardClip clipboardCardClip(const QString &text)
{
    ClipboardClip clip;
    clip.text = text;
    return clip;
}

} // namespace

/// What the clipboard card shows for the model's history: the filtered rows, each row's one
/// line, symbol and labels, and the texts that count the whole history.
class tst_ClipboardCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void filter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("empty: every clip") << QString() << QStringList{u"hello world"_s, u"https://example.org"_s, u"Straße été"_s};
        // Trimming leaves an empty query, which filters nothing, so this row expects the same list
        // as the one above.
        QTest::newRow("spaces only: every clip") << u"   "_s << QStringList{u"hello world"_s, u"https://example.org"_s, u"Straße été"_s};
        QTest::newRow("capitals find small letters") << u"HELLO"_s << QStringList{u"hello world"_s};
        // Only the ends are trimmed; the remaining "example" is then found in the middle of the
        // address.
        QTest::newRow("spaces and tabs trimmed") << u" \texample \t"_s << QStringList{u"https://example.org"_s};
        // The query is matched as one piece and not split into words: "o w" spans the end of
        // "hello" and the start of "world".
        QTest::newRow("inner space kept") << u"o w"_s << QStringList{u"hello world"_s};
        QTest::newRow("no match") << u"zebra"_s << QStringList{};
        // Ignoring case has to work beyond ASCII too, so a plain A to Z comparison would fail
        // here.
        QTest::newRow("accented capitals") << u"ÉTÉ"_s << QStringList{u"Straße été"_s};
    }
    void filter()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, texts);
        const QList<ClipboardClip> history{clipboardCardClip(u"hello world"_s), clipboardCardClip(u"https://example.org"_s),
                                           clipboardCardClip(u"Straße été"_s)};
        QStringList shown;
        // The texts are collected in the order returned, so the comparison also covers the order
        // of the rows.
        for (const ClipboardClip &row : ClipboardCardModel::filtered(history, query))
            shown.append(row.text);
        QCOMPARE(shown, texts);
        // The card's model over the feature's history: the same rows, the whole count.
        ClipboardState state;
        state.setClipboardClips(history);
        // Declared after the state it follows, so it is destroyed first.
        ClipboardCardModel model;
        model.setState(&state);
        model.setQuery(query);
        QCOMPARE(model.clips(), ClipboardCardModel::filtered(history, query));
        // The count is that of the history, not of the matches: it stays 3 even for "zebra", where
        // no row is shown.
        QCOMPARE(model.count(), 3);
    }

    void row_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");

        // The preview trims the ends and turns each run of spaces, tabs and line breaks into one
        // space. The accessible name keeps the text as it was copied.
        QTest::newRow("lines on one line") << u"  first\n\n second\t third  "_s << false << u"first second third"_s
                                           << u"text.alignleft"_s << u"Copy text:   first\n\n second\t third  "_s;
        // The no-break space and the em space stand side by side and become one plain space; the
        // line separator U+2028 counts as white space as well.
        QTest::newRow("unicode spaces") << u"a\u00a0\u2003b\u2028c"_s << false << u"a b c"_s << u"text.alignleft"_s
                                        << u"Copy text: a\u00a0\u2003b\u2028c"_s;
        QTest::newRow("link drops every scheme") << u" https://a.org/?next=http://b.org \n"_s << true << u"a.org/?next=b.org"_s
                                                 << u"link"_s << u"Copy link:  https://a.org/?next=http://b.org \n"_s;
        QTest::newRow("plain http link") << u"http://example.org"_s << true << u"example.org"_s << u"link"_s
                                         << u"Copy link: http://example.org"_s;
        QTest::newRow("file address is text") << u"file:///etc/hosts"_s << false << u"file:///etc/hosts"_s
                                              << u"text.alignleft"_s << u"Copy text: file:///etc/hosts"_s;
        QTest::newRow("ftp address keeps its scheme text") << u"ftp://https://x"_s << false << u"ftp://https://x"_s
                                                           << u"text.alignleft"_s << u"Copy text: ftp://https://x"_s;
        QTest::newRow("markup stays text") << u"<b>bold</b>"_s << false << u"<b>bold</b>"_s << u"text.alignleft"_s
                                           << u"Copy text: <b>bold</b>"_s;
    }
    void row()
    {
        QFETCH(QString, text);
        QFETCH(bool, link);
        QFETCH(QString, preview);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        const ClipboardClip clip = clipboardCardClip(text);
        QCOMPARE(ClipboardCardLogic::isLink(clip), link);
        QCOMPARE(ClipboardCardLogic::preview(clip), preview);
        QCOMPARE(ClipboardCardLogic::symbol(clip, false), symbol);
        // The true flag wins over the kind of clip: links and plain texts both show the checkmark.
        QCOMPARE(ClipboardCardLogic::symbol(clip, true), u"checkmark"_s);
        QCOMPARE(ClipboardCardLogic::accessibleName(clip), name);
        // The target loses only the white space at its ends. Unlike the preview it keeps its
        // schemes, and for a clip that is no link it is still the trimmed text.
        QCOMPARE(ClipboardCardLogic::linkTarget(clip), text.trimmed());
    }

    void longTextsAreCut()
    {
        // 351 characters in all, longer than both limits: the tooltip keeps 300, and the name
        // keeps 80 after its "Copy text: " label.
        const QString text = QString(350, u'x') + u'\n';
        const ClipboardClip clip = clipboardCardClip(text);
        QCOMPARE(ClipboardCardLogic::tooltip(clip), text.left(300));
        QCOMPARE(ClipboardCardLogic::accessibleName(clip), u"Copy text: "_s + text.left(80));
        // 403 characters with a line break as the second one. The tooltip keeps that break, where
        // the preview would make it a space.
        const QString lines = u"a\nb"_s + QString(400, u'y');
        QCOMPARE(ClipboardCardLogic::tooltip(clipboardCardClip(lines)), lines.left(300));
    }

    void texts()
    {
        // The query is quoted as typed, with its outer spaces, although the filter itself ignores
        // them.
        QCOMPARE(ClipboardCardLogic::noMatchText(u"  zebra "_s), u"No copies match “  zebra ”."_s);
        QCOMPARE(ClipboardCardLogic::clearMessage(7), u"Removes all 7 saved copies. This can't be undone."_s);
        // Both limits include their own value: the filter shows from 120 on and the time from 170
        // on.
        QVERIFY(!ClipboardCardLogic::showsFilter(119.5));
        QVERIFY(ClipboardCardLogic::showsFilter(120));
        QVERIFY(!ClipboardCardLogic::showsTime(169.9));
        QVERIFY(ClipboardCardLogic::showsTime(170));
        ClipboardState state;
        ClipboardCardModel model;
        model.setState(&state);
        QCOMPARE(model.firstID(), QString());
        const ClipboardClip first = clipboardCardClip(u"a"_s);
        // The spy starts after the state is attached, so it counts only what the new history
        // causes: one signal for the whole list, not one per clip.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.setClipboardClips({first, clipboardCardClip(u"b"_s)});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.firstID(), QmlValue::toQml(first.id));
        QCOMPARE(model.count(), 2);
    }

    void age_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("just now") << qint64(0) << u"now"_s;
        // A negative age means the copy time lies after now; it reads "now" and not a negative
        // number.
        QTest::newRow("clock behind") << qint64(-30) << u"now"_s;
        QTest::newRow("seconds") << qint64(45) << u"45s ago"_s;
        // Units are cut, not rounded: 150 seconds are 2.5 minutes and read "2m ago".
        QTest::newRow("minutes") << qint64(150) << u"2m ago"_s;
        QTest::newRow("hours") << qint64(7300) << u"2h ago"_s;
        QTest::newRow("days") << qint64(3 * 86400 + 5) << u"3d ago"_s;
    }
    void age()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
        // Both times are passed in, so the result does not depend on the real clock. For the row
        // with -30 the subtraction puts the copy 30 seconds after now.
        QCOMPARE(ClipboardCardLogic::ageText(now.addSecs(-seconds), now), text);
    }
};

} // namespace ClipboardCardLogicTest

QTEST_MAIN(ClipboardCardLogicTest::tst_ClipboardCardLogic)
#include "tst_ClipboardCardLogic.moc"
