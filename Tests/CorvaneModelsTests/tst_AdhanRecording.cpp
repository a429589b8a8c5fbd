/*
 * Pins down the built-in list of adhan recordings and the value semantics of its entries. The
 * first slot checks known rows one by one, then loops over the whole list for rules that hold for
 * every row, such as id form, scheme and host. The second checks that equality and hashing agree,
 * which QSet relies on.
 */
#include "CorvaneModels/Prayer/AdhanRecording.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AdhanRecordingTest {

class tst_AdhanRecording : public QObject
{
    Q_OBJECT

private slots:
    void builtInList()
    {
        const QList<AdhanRecording> &recordings = AdhanRecording::prayTimes();
        QCOMPARE(recordings.size(), 11);
        QCOMPARE(&AdhanRecording::prayTimes(), &recordings); // made once

        QCOMPARE(recordings.at(1).id, u"adhan-madinah"_s);
        QCOMPARE(recordings.at(1).name, u"Adhan Madinah"_s);
        QCOMPARE(recordings.at(1).url.path(), u"/audio/sunni/Adhan-Madinah.mp3"_s);
        QCOMPARE(recordings.at(2).id, u"adhan-makkah"_s);
        QCOMPARE(recordings.at(2).name, u"Adhan Makkah"_s);
        QCOMPARE(recordings.at(3).id, u"adhan-egypt"_s);
        QCOMPARE(recordings.at(3).url.path(), u"/audio/sunni/Adhan-Egypt.mp3"_s);
        // This path follows from the name, with spaces turned into hyphens. The QString copy is
        // needed because replace() edits in place and the list is const.
        QCOMPARE(recordings.at(0).url.path(), u"/audio/sunni/"_s + QString(recordings.at(0).name).replace(u' ', u'-') + u".mp3"_s);

        // Rows 1-4 share one host, rows 5-11 another, with these files.
        const QStringList hostedFiles{u"a1.mp3"_s, u"a2.mp3"_s, u"a3.mp3"_s, u"a4.mp3"_s, u"a7.mp3"_s, u"a9.mp3"_s};
        // Zero-based row 4 maps to file 0 and row 9 to file 5. Row 10 is checked separately, by
        // the start of its path.
        for (qsizetype row = 4; row < 10; ++row)
            QCOMPARE(recordings.at(row).url.path(), u"/audio/adhans/"_s + hostedFiles.at(row - 4));
        QVERIFY(recordings.at(10).url.path().startsWith(u"/audio/adhans/a11-"_s));
        QVERIFY(recordings.at(6).name.contains(u" — "_s));
        QVERIFY(recordings.at(5).name.endsWith(u" (Turkey)"_s));
        QVERIFY(recordings.at(7).name.endsWith(u" (Dubai)"_s));
        QVERIFY(recordings.at(8).name.endsWith(u" (2)"_s));
        QVERIFY(recordings.at(9).name.endsWith(u" (1)"_s));

        QSet<QString> ids;
        static const QRegularExpression idForm(u"^[a-z0-9]+(-[a-z0-9]+)*$"_s);
        for (qsizetype row = 0; row < recordings.size(); ++row) {
            const AdhanRecording &recording = recordings.at(row);
            QVERIFY2(idForm.match(recording.id).hasMatch(), qPrintable(recording.id));
            QVERIFY(recording.url.isValid());
            QCOMPARE(recording.url.scheme(), u"https"_s);
            QVERIFY(recording.url.path().endsWith(u".mp3"_s));
            // Rows 0 to 3 are compared with row 0, the rest with row 4.
            QCOMPARE(recording.url.host(), recordings.at(row < 4 ? 0 : 4).url.host());
            if (row >= 4)
                QVERIFY(recording.id.startsWith(u"aladhan-"_s));
            ids.insert(recording.id);
        }
        // A set drops duplicates, so a size of 11 proves the ids unique.
        QCOMPARE(ids.size(), 11);
        QVERIFY(recordings.at(0).url.host() != recordings.at(4).url.host());
    }

    void equalityAndHash()
    {
        const AdhanRecording recording = AdhanRecording::prayTimes().constFirst();
        AdhanRecording renamed = recording;
        renamed.name = u"Other"_s;
        QVERIFY(renamed != recording);
        // Equal values must hash equally under the same seed.
        QCOMPARE(qHash(AdhanRecording(recording), 3), qHash(recording, 3));
        const QList<AdhanRecording> &all = AdhanRecording::prayTimes();
        // Needs both qHash and equality; two equal entries would shrink the set.
        QCOMPARE(QSet<AdhanRecording>(all.cbegin(), all.cend()).size(), 11);
    }
};

} // namespace AdhanRecordingTest

QTEST_GUILESS_MAIN(AdhanRecordingTest::tst_AdhanRecording)
#include "tst_AdhanRecording.moc"
