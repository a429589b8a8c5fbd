#include "CorvaneDashboardUI/Editors/TVRemote/TVRemoteEditorTexts.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TVRemoteEditorTextsTest {

/// The television section's texts: the connection's line, the key field and the address rules.
class tst_TVRemoteEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    void televisionStatus_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QVariant>("error");
        QTest::addColumn<QVariant>("isOn");
        QTest::addColumn<QVariant>("modelName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tone");
        QTest::newRow("checking") << true << QVariant(u"Old failure"_s) << QVariant(true) << QVariant() << QString()
                                  << QString();
        QTest::newRow("failed after a success") << false << QVariant(u"Can't reach the TV."_s) << QVariant(true)
                                                << QVariant(u"KD-55"_s) << u"Can't reach the TV."_s << u"orange"_s;
        QTest::newRow("never checked") << false << QVariant() << QVariant() << QVariant() << QString() << QString();
        QTest::newRow("on with its model") << false << QVariant() << QVariant(true) << QVariant(u"KD-55"_s)
                                           << u"Connected \u00B7 KD-55"_s << u"green"_s;
        QTest::newRow("on, model unknown") << false << QVariant() << QVariant(true) << QVariant()
                                           << u"Connected \u00B7 TV"_s << u"green"_s;
        QTest::newRow("off") << false << QVariant() << QVariant(false) << QVariant(u"KD-55"_s)
                             << u"Connected \u00B7 TV is off"_s << u"green"_s;
    }
    void televisionStatus()
    {
        QFETCH(bool, busy);
        QFETCH(QVariant, error);
        QFETCH(QVariant, isOn);
        QFETCH(QVariant, modelName);
        QFETCH(QString, text);
        QFETCH(QString, tone);
        TVRemoteState state{.host = u"192.168.1.20"_s};
        state.busy = busy;
        if (error.isValid())
            state.error = error.toString();
        if (isOn.isValid())
            state.status = TVStatus{.isOn = isOn.toBool()};
        if (modelName.isValid())
            state.modelName = modelName.toString();
        TVRemoteFeatureState editor;
        editor.setTvRemote(state);
        const TVRemoteEditorContent content = TVRemoteEditorTexts::tvRemote(&editor);
        QCOMPARE(content.statusText, text);
        QCOMPARE(content.statusTone, tone);
        QCOMPARE(content.host, u"192.168.1.20"_s);
        QCOMPARE(content.busy, busy);
    }

    void televisionKey_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QVariant>("outcome");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<bool>("failed");
        QTest::newRow("no key") << false << QVariant() << u"Optional"_s << false;
        QTest::newRow("key kept") << true << QVariant(u"saved"_s) << u"Saved in keyring"_s << false;
        QTest::newRow("keyring refused") << false << QVariant(u"failed"_s) << u"Optional"_s << true;
    }
    void televisionKey()
    {
        QFETCH(bool, saved);
        QFETCH(QVariant, outcome);
        QFETCH(QString, placeholder);
        QFETCH(bool, failed);
        TVRemoteFeatureState editor;
        editor.setTvRemoteKeySaved(saved);
        if (outcome.isValid())
            editor.setTvRemoteKeyOutcome(outcome.toString());
        const TVRemoteEditorContent content = TVRemoteEditorTexts::tvRemote(&editor);
        QCOMPARE(content.keyPlaceholder, placeholder);
        QCOMPARE(content.keyFailed, failed);
        QCOMPARE(content.keySaved, saved);
        QCOMPARE(content.keyOutcome, outcome.toString());
    }

    void televisionAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("normalized");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing, nothing stored") << QString() << QString() << QVariant(QString()) << false;
        QTest::newRow("cleared") << QString() << u"10.0.0.2"_s << QVariant(QString()) << true;
        QTest::newRow("stored with spaces") << u" 10.0.0.2\t"_s << u"10.0.0.2"_s << QVariant(u"10.0.0.2"_s) << false;
        QTest::newRow("stored with a line break") << u"10.0.0.2\n"_s << u"10.0.0.2"_s << QVariant(u"10.0.0.2"_s) << true;
        QTest::newRow("scheme, capitals and slash") << u"HTTP://Bravia.Local/"_s << u"bravia.local"_s
                                                    << QVariant(u"bravia.local"_s) << true;
        QTest::newRow("refused") << u"tv at home"_s << QString() << QVariant() << true;
    }
    void televisionAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QVariant, normalized);
        QFETCH(bool, changed);
        QCOMPARE(TVRemoteEditorTexts::tvNormalizedHost(typed), normalized);
        QCOMPARE(TVRemoteEditorTexts::tvHostChanged(typed, stored), changed);
    }
};

} // namespace TVRemoteEditorTextsTest

QTEST_GUILESS_MAIN(TVRemoteEditorTextsTest::tst_TVRemoteEditorTexts)
#include "tst_TVRemoteEditorTexts.moc"
