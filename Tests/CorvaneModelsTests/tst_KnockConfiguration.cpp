// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneModels/Knock/KnockConfiguration.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace KnockConfigurationTest {

namespace {

KnockAction launching(ModuleID module)
{
    return {KnockAction::LaunchExtension{module}};
}

/// Differs from the default in every member, so a partial read would show.
KnockConfiguration everyMemberChanged()
{
    // Members in order: isEnabled, then the single, double and triple actions, then sensitivity.
    // The defaults they depart from are false, none, toggleNotch, none and medium. The three
    // actions also differ from one another, which the gesture test relies on.
    return {true, {KnockAction::PlayPause{}}, launching(ModuleID::weather), {KnockAction::NextTrack{}},
            KnockSensitivity::high};
}

QJsonObject storedObject(const KnockConfiguration &configuration)
{
    return Json::encode(configuration).toObject();
}

// Lets a test change one member of a stored object and still go through the byte decoder, as
// stored text would.
QByteArray bytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_KnockConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void gestures_data();
    void gestures();
    void sensitivities_data();
    void sensitivities();
    void defaults();
    void actionForEachGesture();
    void storedForm();
    void missingMemberFallsBackToTheWholeDefault_data();
    void missingMemberFallsBackToTheWholeDefault();
    void badMemberFailsTheWhole_data();
    void badMemberFailsTheWhole();
    void extraMembersAndOrderDoNotMatter();
};

void tst_KnockConfiguration::gestures_data()
{
    QTest::addColumn<KnockGesture>("gesture");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("label");

    QTest::newRow("single") << KnockGesture::single << u"single"_s << u"Single Knock"_s;
    // double is a C++ keyword, hence the underscore in the enumerator; the raw value is still
    // plain "double".
    QTest::newRow("double") << KnockGesture::double_ << u"double"_s << u"Double Knock"_s;
    QTest::newRow("triple") << KnockGesture::triple << u"triple"_s << u"Triple Knock"_s;
}

void tst_KnockConfiguration::gestures()
{
    QFETCH(KnockGesture, gesture);
    QFETCH(QString, raw);
    QFETCH(QString, label);

    QCOMPARE(toRaw(gesture), raw);
    // Comparing the result as it comes, without dereferencing it, makes a raw value that is not
    // recognised fail the check.
    QVERIFY(fromRaw<KnockGesture>(raw) == gesture);
    // The local QString named label hides the function, so the global one needs the :: in front.
    QCOMPARE(::label(gesture), label);
    QCOMPARE(Json::encodeBytes(gesture), '"' + raw.toUtf8() + '"');
    // Raw values must match exactly: for single, the texts "SINGLE", "single " and "Single Knock"
    // are all refused.
    QVERIFY(!fromRaw<KnockGesture>(raw.toUpper()));
    QVERIFY(!fromRaw<KnockGesture>(raw + u' '));
    QVERIFY(!fromRaw<KnockGesture>(label));

    QCOMPARE(allCases<KnockGesture>(),
             (QList<KnockGesture>{KnockGesture::single, KnockGesture::double_, KnockGesture::triple}));
}

void tst_KnockConfiguration::sensitivities_data()
{
    QTest::addColumn<KnockSensitivity>("sensitivity");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("label");

    QTest::newRow("low") << KnockSensitivity::low << u"low"_s << u"Low"_s;
    QTest::newRow("medium") << KnockSensitivity::medium << u"medium"_s << u"Medium"_s;
    QTest::newRow("high") << KnockSensitivity::high << u"high"_s << u"High"_s;
}

void tst_KnockConfiguration::sensitivities()
{
    QFETCH(KnockSensitivity, sensitivity);
    QFETCH(QString, raw);
    QFETCH(QString, label);

    QCOMPARE(toRaw(sensitivity), raw);
    QVERIFY(fromRaw<KnockSensitivity>(raw) == sensitivity);
    QCOMPARE(::label(sensitivity), label);
    // The fallback lies outside the three sensitivities, so a failed decode cannot equal any row's
    // value. Falling back to medium would hide a failure in the medium row.
    QCOMPARE(Json::decodeBytes<KnockSensitivity>('"' + raw.toUtf8() + '"').valueOr(KnockSensitivity(-1)),
             sensitivity);
    // The label is not a raw value.
    QVERIFY(!Json::decodeBytes<KnockSensitivity>('"' + label.toUtf8() + '"'));

    QCOMPARE(allCases<KnockSensitivity>(),
             (QList<KnockSensitivity>{KnockSensitivity::low, KnockSensitivity::medium, KnockSensitivity::high}));
}

void tst_KnockConfiguration::defaults()
{
    const KnockConfiguration made;
    QCOMPARE(KnockConfiguration::default_, made);
    QCOMPARE(made.isEnabled, false);
    QCOMPARE(made.singleKnockAction, KnockAction{KnockAction::None{}});
    QCOMPARE(made.doubleKnockAction, KnockAction{KnockAction::ToggleNotch{}});
    QCOMPARE(made.tripleKnockAction, KnockAction{KnockAction::None{}});
    QCOMPARE(made.sensitivity, KnockSensitivity::medium);

    QVERIFY(everyMemberChanged() != KnockConfiguration::default_);
    // Every other member keeps its default, so this comparison can only differ through
    // sensitivity; an equality that left it out would be caught here.
    KnockConfiguration sensitivityOnly;
    sensitivityOnly.sensitivity = KnockSensitivity::low;
    QVERIFY(sensitivityOnly != KnockConfiguration::default_);
}

void tst_KnockConfiguration::actionForEachGesture()
{
    const KnockConfiguration configuration = everyMemberChanged();
    // Each gesture has its own action in this configuration, so swapping two of them in the
    // mapping would show. In the default, single and triple are both None and could not be told
    // apart.
    QCOMPARE(configuration.action(KnockGesture::single), KnockAction{KnockAction::PlayPause{}});
    QCOMPARE(configuration.action(KnockGesture::double_), launching(ModuleID::weather));
    QCOMPARE(configuration.action(KnockGesture::triple), KnockAction{KnockAction::NextTrack{}});
    QCOMPARE(KnockConfiguration::default_.action(KnockGesture::double_), KnockAction{KnockAction::ToggleNotch{}});
}

void tst_KnockConfiguration::storedForm()
{
    const QJsonObject stored = storedObject(KnockConfiguration::default_);
    const QJsonObject none{{u"none"_s, QJsonObject()}};
    // QJsonObject compares by key and value regardless of order, so the check fixes the set of
    // members: one missing, renamed or added makes it fail.
    QCOMPARE(stored,
             (QJsonObject{{u"isEnabled"_s, false},
                          {u"singleKnockAction"_s, none},
                          {u"doubleKnockAction"_s, QJsonObject{{u"toggleNotch"_s, QJsonObject()}}},
                          {u"tripleKnockAction"_s, none},
                          {u"sensitivity"_s, u"medium"_s}}));

    const KnockConfiguration changed = everyMemberChanged();
    QCOMPARE(storedObject(changed).value(u"doubleKnockAction"),
             QJsonObject({{u"launchExtension"_s, QJsonObject{{u"_0"_s, u"weather"_s}}}}));
    // The fallback is the default configuration, which differs from changed in every member, so a
    // failed decode cannot pass.
    QCOMPARE(Json::decodeBytes<KnockConfiguration>(Json::encodeBytes(changed)).valueOr({}), changed);
}

void tst_KnockConfiguration::missingMemberFallsBackToTheWholeDefault_data()
{
    QTest::addColumn<QString>("member");
    // One row for each of the five members, since none of them may be treated as optional.
    for (const char *member : {"isEnabled", "singleKnockAction", "doubleKnockAction", "tripleKnockAction",
                               "sensitivity"})
        QTest::newRow(member) << QString::fromLatin1(member);
}

void tst_KnockConfiguration::missingMemberFallsBackToTheWholeDefault()
{
    QFETCH(QString, member);

    QJsonObject stored = storedObject(everyMemberChanged());
    stored.remove(member);
    const Json::Result<KnockConfiguration> decoded = Json::decodeBytes<KnockConfiguration>(bytes(stored));
    QVERIFY(!decoded);
    QCOMPARE(decoded.error().kind, Json::DecodeError::Kind::keyNotFound);
    // A member at the top level is its own path; deeper errors join the keys with dots.
    QCOMPARE(decoded.error().codingPath, member);
    // What launch does: the whole default, none of the members that were present.
    QCOMPARE(decoded.valueOr(KnockConfiguration::default_), KnockConfiguration::default_);
}

void tst_KnockConfiguration::badMemberFailsTheWhole_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("errorPath");

    // No conversion takes place: neither the text "true" nor the number 1 is accepted as a bool.
    QTest::newRow("isEnabled as text") << u"isEnabled"_s << QJsonValue(u"true"_s) << u"isEnabled"_s;
    QTest::newRow("isEnabled as a number") << u"isEnabled"_s << QJsonValue(1) << u"isEnabled"_s;
    QTest::newRow("capitalised sensitivity") << u"sensitivity"_s << QJsonValue(u"Low"_s) << u"sensitivity"_s;
    // A null member is present but still no value; it is not replaced by medium.
    QTest::newRow("null sensitivity") << u"sensitivity"_s << QJsonValue(QJsonValue::Null) << u"sensitivity"_s;
    // The error concerns the action object as a whole, so the path ends at the member. In the next
    // row it concerns the text "nope", and the path leads down to it:
    // tripleKnockAction.launchExtension._0.
    QTest::newRow("action with two case keys")
        << u"singleKnockAction"_s
        << QJsonValue(QJsonObject{{u"none"_s, QJsonObject()}, {u"playPause"_s, QJsonObject()}})
        << u"singleKnockAction"_s;
    QTest::newRow("action naming no module")
        << u"tripleKnockAction"_s
        << QJsonValue(QJsonObject{{u"launchExtension"_s, QJsonObject{{u"_0"_s, u"nope"_s}}}})
        << u"tripleKnockAction.launchExtension._0"_s;
    QTest::newRow("action as its case name") << u"doubleKnockAction"_s << QJsonValue(u"toggleNotch"_s)
                                             << u"doubleKnockAction"_s;
}

void tst_KnockConfiguration::badMemberFailsTheWhole()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(QString, errorPath);

    QJsonObject stored = storedObject(everyMemberChanged());
    // Replaces the good value under the same key, so the one bad member is the only reason for the
    // failure.
    stored.insert(member, value);
    const Json::Result<KnockConfiguration> decoded = Json::decodeBytes<KnockConfiguration>(bytes(stored));
    QVERIFY(!decoded);
    QCOMPARE(decoded.error().codingPath, errorPath);
    // The four good members are not kept: with sensitivity null, for example, isEnabled comes back
    // false although true was stored.
    QCOMPARE(decoded.valueOr(KnockConfiguration::default_), KnockConfiguration::default_);
}

void tst_KnockConfiguration::extraMembersAndOrderDoNotMatter()
{
    // The two literals join into one text. It lists the members out of declaration order and adds
    // "version", which no member claims and which is ignored.
    const Json::Result<KnockConfiguration> decoded = Json::decodeBytes<KnockConfiguration>(
        R"({"sensitivity":"low","tripleKnockAction":{"previousTrack":{}},"version":2,)"
        R"("doubleKnockAction":{"expandNotch":{}},"singleKnockAction":{"collapseNotch":{}},"isEnabled":true})");
    QVERIFY(decoded);
    QCOMPARE(*decoded, (KnockConfiguration{true, {KnockAction::CollapseNotch{}}, {KnockAction::ExpandNotch{}},
                                           {KnockAction::PreviousTrack{}}, KnockSensitivity::low}));

    // A wrong top-level type and empty input are errors as well, not a silent default.
    QVERIFY(!Json::decodeBytes<KnockConfiguration>("[]"));
    QVERIFY(!Json::decodeBytes<KnockConfiguration>(""));
}

} // namespace KnockConfigurationTest

QTEST_GUILESS_MAIN(KnockConfigurationTest::tst_KnockConfiguration)
#include "tst_KnockConfiguration.moc"
