/*
 * Runs three data-driven checks on what the television settings section shows. Two of them fill a
 * feature state, hand the editor model a pointer to it and compare the content the model works
 * out. The third calls the address functions directly, with no state or model. Qt Test runs each
 * slot once per row of the `_data` slot named after it, so column names and types must match the
 * QFETCH lines. An invalid QVariant in a row stands for a value that is not set.
 */
#include "CorvaneDashboardUI/Editors/TVRemote/TVRemoteEditorModel.h"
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
        QTest::addColumn<TVRemoteStatusTone::Tone>("tone");
        // A running check outranks everything older: an error and an "on" status are both set
        // here, yet the line stays empty and quiet.
        QTest::newRow("checking") << true << QVariant(u"Old failure"_s) << QVariant(true) << QVariant() << QString()
                                  << TVRemoteStatusTone::Quiet;
        // An error outranks the status, so the "on" and the model name left by the earlier success
        // do not show.
        QTest::newRow("failed after a success") << false << QVariant(u"Can't reach the TV."_s) << QVariant(true)
                                                << QVariant(u"KD-55"_s) << u"Can't reach the TV."_s << TVRemoteStatusTone::Warning;
        QTest::newRow("never checked") << false << QVariant() << QVariant() << QVariant() << QString() << TVRemoteStatusTone::Quiet;
        QTest::newRow("on with its model") << false << QVariant() << QVariant(true) << QVariant(u"KD-55"_s)
                                           << u"Connected \u00B7 KD-55"_s << TVRemoteStatusTone::Good;
        // The word "TV" takes the place of an unknown model name.
        QTest::newRow("on, model unknown") << false << QVariant() << QVariant(true) << QVariant()
                                           << u"Connected \u00B7 TV"_s << TVRemoteStatusTone::Good;
        // A television that is off has still answered, so the tone stays Good. Its model name is
        // known here but gives way to "TV is off".
        QTest::newRow("off") << false << QVariant() << QVariant(false) << QVariant(u"KD-55"_s)
                             << u"Connected \u00B7 TV is off"_s << TVRemoteStatusTone::Good;
    }
    void televisionStatus()
    {
        QFETCH(bool, busy);
        QFETCH(QVariant, error);
        QFETCH(QVariant, isOn);
        QFETCH(QVariant, modelName);
        QFETCH(QString, text);
        QFETCH(TVRemoteStatusTone::Tone, tone);
        TVRemoteState state{.host = u"192.168.1.20"_s};
        state.busy = busy;
        // Only valid variants are assigned, which keeps "absent" apart from "false" or "empty":
        // QVariant(false) sets a status that is off, while QVariant() leaves no status at all, as
        // in "never checked".
        if (error.isValid())
            state.error = error.toString();
        if (isOn.isValid())
            state.status = TVStatus{.isOn = isOn.toBool()};
        if (modelName.isValid())
            state.modelName = modelName.toString();
        // Declared before the model, so it is destroyed after it; the model is given only a
        // pointer to it.
        TVRemoteFeatureState editor;
        editor.setTvRemote(state);
        TVRemoteEditorModel model;
        model.setState(&editor);
        const TVRemoteEditorContent content = model.content();
        QCOMPARE(content.statusText, text);
        QCOMPARE(content.statusTone, tone);
        QCOMPARE(content.host, u"192.168.1.20"_s);
        QCOMPARE(content.busy, busy);
    }

    void televisionKey_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QVariant>("outcome");
        QTest::addColumn<TVRemoteKeyOutcome::Outcome>("shown");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<bool>("failed");
        QTest::newRow("no key") << false << QVariant() << TVRemoteKeyOutcome::None << u"Optional"_s << false;
        QTest::newRow("saving") << false << QVariant(u"saving"_s) << TVRemoteKeyOutcome::Saving << u"Optional"_s << false;
        // The placeholder goes with the saved flag and the failure mark with the outcome: a
        // refused key still reads "Optional", as if none had been tried.
        QTest::newRow("key kept") << true << QVariant(u"saved"_s) << TVRemoteKeyOutcome::Saved << u"Saved in keyring"_s
                                  << false;
        QTest::newRow("keyring refused") << false << QVariant(u"failed"_s) << TVRemoteKeyOutcome::Failed << u"Optional"_s
                                         << true;
    }
    void televisionKey()
    {
        QFETCH(bool, saved);
        QFETCH(QVariant, outcome);
        QFETCH(TVRemoteKeyOutcome::Outcome, shown);
        QFETCH(QString, placeholder);
        QFETCH(bool, failed);
        TVRemoteFeatureState editor;
        editor.setTvRemoteKeySaved(saved);
        // With no outcome set, the model must report None, as the "no key" row expects.
        if (outcome.isValid())
            editor.setTvRemoteKeyOutcome(outcome.toString());
        TVRemoteEditorModel model;
        model.setState(&editor);
        const TVRemoteEditorContent content = model.content();
        QCOMPARE(content.keyPlaceholder, placeholder);
        QCOMPARE(content.keyFailed, failed);
        QCOMPARE(content.keySaved, saved);
        QCOMPARE(content.keyOutcome, shown);
        // The model follows the state.
        editor.setTvRemoteKeyOutcome(u"saving"_s);
        // Asks for the content again, because the one above is a copy made before the outcome
        // changed.
        QCOMPARE(model.content().keyOutcome, TVRemoteKeyOutcome::Saving);
    }

    void televisionAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing, nothing stored") << QString() << QString() << true << QString() << false;
        QTest::newRow("cleared") << QString() << u"10.0.0.2"_s << true << QString() << true;
        QTest::newRow("stored with spaces") << u" 10.0.0.2\t"_s << u"10.0.0.2"_s << true << u"10.0.0.2"_s << false;
        // Whether an address changed is not decided by comparing normalized texts. This one
        // normalizes to the stored address and still counts as changed, while the space and tab of
        // the row above do not.
        QTest::newRow("stored with a line break") << u"10.0.0.2\n"_s << u"10.0.0.2"_s << true << u"10.0.0.2"_s << true;
        QTest::newRow("scheme, capitals and slash") << u"HTTP://Bravia.Local/"_s << u"bravia.local"_s << true
                                                    << u"bravia.local"_s << true;
        // A refused address normalizes to an empty text, equal to what is stored here, but still
        // counts as changed.
        QTest::newRow("refused") << u"tv at home"_s << QString() << false << QString() << true;
    }
    void televisionAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, accepted);
        QFETCH(QString, normalized);
        QFETCH(bool, changed);
        QCOMPARE(TVRemoteEditorTexts::tvHostAccepted(typed), accepted);
        QCOMPARE(TVRemoteEditorTexts::tvNormalizedHost(typed), normalized);
        QCOMPARE(TVRemoteEditorTexts::tvHostChanged(typed, stored), changed);
    }
};

} // namespace TVRemoteEditorTextsTest

// No test here opens a window or makes an item, so the application object without a GUI is enough.
QTEST_GUILESS_MAIN(TVRemoteEditorTextsTest::tst_TVRemoteEditorTexts)
#include "tst_TVRemoteEditorTexts.moc"
