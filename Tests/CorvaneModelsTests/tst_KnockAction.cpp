// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneModels/Knock/KnockAction.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

// QCOMPARE prints a value through toString when a check fails, so mismatched actions show up as
// their stored JSON. Qt Test frees the returned text with delete[], which is why the bytes are
// copied with qstrdup; constData() alone would point into a temporary that is gone after the
// return.
char *toString(const KnockAction &action)
{
    return qstrdup(Json::encodeBytes(action).constData());
}

char *toString(const std::optional<KnockAction> &action)
{
    return action ? toString(*action) : qstrdup("(nothing)");
}

namespace KnockActionTest {

namespace {

using Kind = Json::DecodeError::Kind;

// The inner braces pick the LaunchExtension alternative and the outer ones wrap it in a
// KnockAction; launch(ModuleID::weather) is stored as {"launchExtension":{"_0":"weather"}}.
KnockAction launch(ModuleID module)
{
    return {KnockAction::LaunchExtension{module}};
}

/// Answers chosen keys of the application's lookup context, as an installed translation would.
class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(QHash<QByteArray, QString> texts) : m_texts(std::move(texts)) { }

    // A null string means "no translation here", and Qt then falls back to the source text. That
    // happens for a foreign context and, through the default of QHash::value, for a key the table
    // lacks.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Corvane") != 0)
            return {};
        return m_texts.value(QByteArray(sourceText));
    }
    // A translator that loaded no file counts as empty, and installTranslator() returns false for
    // an empty one, which would fail the QVERIFY around it.
    bool isEmpty() const override { return false; }

private:
    QHash<QByteArray, QString> m_texts;
};

const QByteArray invalidCaseCount = "Invalid number of keys found, expected one.";

} // namespace

class tst_KnockAction : public QObject
{
    Q_OBJECT

private slots:
    void everyCase_data();
    void everyCase();
    void simpleCasesInMenuOrder();
    void decoding_data();
    void decoding();
    void everyActionSurvivesStoring();
    void equalityAndHashing();
    void labelFollowsTheLookupAndTheModule();
};

void tst_KnockAction::everyCase_data()
{
    QTest::addColumn<KnockAction>("action");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("none") << KnockAction{KnockAction::None{}} << u"None"_s << u"slash.circle"_s
                          << QByteArray(R"({"none":{}})");
    QTest::newRow("expandNotch: arrows inwards")
        << KnockAction{KnockAction::ExpandNotch{}} << u"Expand Corvane"_s
        << u"arrow.down.right.and.arrow.up.left"_s << QByteArray(R"({"expandNotch":{}})");
    QTest::newRow("collapseNotch: arrows outwards")
        << KnockAction{KnockAction::CollapseNotch{}} << u"Collapse Corvane"_s
        << u"arrow.up.left.and.arrow.down.right"_s << QByteArray(R"({"collapseNotch":{}})");
    QTest::newRow("toggleNotch") << KnockAction{KnockAction::ToggleNotch{}} << u"Toggle Corvane"_s
                                 << u"rectangle.expand.vertical"_s << QByteArray(R"({"toggleNotch":{}})");
    QTest::newRow("playPause") << KnockAction{KnockAction::PlayPause{}} << u"Play/Pause Media"_s
                               << u"playpause.fill"_s << QByteArray(R"({"playPause":{}})");
    QTest::newRow("nextTrack") << KnockAction{KnockAction::NextTrack{}} << u"Next Track"_s
                               << u"forward.fill"_s << QByteArray(R"({"nextTrack":{}})");
    QTest::newRow("previousTrack") << KnockAction{KnockAction::PreviousTrack{}} << u"Previous Track"_s
                                   << u"backward.fill"_s << QByteArray(R"({"previousTrack":{}})");
    QTest::newRow("launchExtension weather")
        << launch(ModuleID::weather) << u"Open Weather"_s << u"cloud.sun.fill"_s
        << QByteArray(R"({"launchExtension":{"_0":"weather"}})");
    // The stored text is not the enumerator's name: shortcuts is written as "clipboard". Encoding
    // by name would pass the weather row and fail here.
    QTest::newRow("launchExtension shortcuts, stored by raw value")
        << launch(ModuleID::shortcuts) << u"Open Shortcuts"_s << u"link"_s
        << QByteArray(R"({"launchExtension":{"_0":"clipboard"}})");
}

void tst_KnockAction::everyCase()
{
    QFETCH(KnockAction, action);
    QFETCH(QString, label);
    QFETCH(QString, symbol);
    QFETCH(QByteArray, stored);

    QCOMPARE(action.label(), label);
    QCOMPARE(action.symbol(), symbol);
    QCOMPARE(Json::encodeBytes(action), stored);
    // A failed decode turns into the default action, None, and so differs from the expected action
    // on the rows other than none.
    QCOMPARE(Json::decodeBytes<KnockAction>(stored).valueOr({}), action);
}

void tst_KnockAction::simpleCasesInMenuOrder()
{
    QStringList labels;
    for (const KnockAction &action : KnockAction::simpleCases())
        labels.append(action.label());
    QCOMPARE(labels, (QStringList{u"None"_s, u"Expand Corvane"_s, u"Collapse Corvane"_s, u"Toggle Corvane"_s,
                                  u"Play/Pause Media"_s, u"Next Track"_s, u"Previous Track"_s}));
    for (const KnockAction &action : KnockAction::simpleCases())
        QVERIFY(!std::holds_alternative<KnockAction::LaunchExtension>(action.value));
    QCOMPARE(KnockAction{}, KnockAction{KnockAction::None{}});
}

void tst_KnockAction::decoding_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<std::optional<KnockAction>>("expected");
    QTest::addColumn<Kind>("errorKind");
    QTest::addColumn<QByteArray>("errorDescription"); // checked when not empty

    // An optional with a value marks a row that must decode. The error kind is only a filler,
    // since decoding() returns before it looks at the error columns.
    const auto reads = [](const char *name, const char *json, KnockAction action) {
        QTest::newRow(name) << QByteArray(json) << std::optional(action) << Kind::dataCorrupted << QByteArray();
    };
    const auto fails = [](const char *name, const char *json, Kind kind, QByteArray description = {}) {
        QTest::newRow(name) << QByteArray(json) << std::optional<KnockAction>() << kind << description;
    };

    reads("a case without values", R"({"playPause":{}})", {KnockAction::PlayPause{}});
    reads("a case with a value", R"({"launchExtension":{"_0":"quran"}})", launch(ModuleID::quran));
    reads("unknown extra key beside the case", R"({"nextTrack":{},"rewind":{}})", {KnockAction::NextTrack{}});
    reads("unknown key before the case", R"({"Next":1,"nextTrack":{}})", {KnockAction::NextTrack{}});
    reads("members of a case without values are ignored", R"({"none":{"reason":"x"}})", {KnockAction::None{}});
    reads("extra member beside _0", R"({"launchExtension":{"_0":"weather","_1":true}})", launch(ModuleID::weather));
    reads("a retired module still reads", R"({"launchExtension":{"_0":"workflows"}})", launch(ModuleID::workflows));

    // Only known case keys count, and the count must be exactly one. Here it is two;
    // {"nextTrack":{},"rewind":{}} above counts one and reads; {} and {"None":{},"expand":{}}
    // below count zero and fail with the same text.
    fails("two case keys", R"({"none":{},"playPause":{}})", Kind::typeMismatch, invalidCaseCount);
    fails("a simple case key beside launchExtension", R"({"toggleNotch":{},"launchExtension":{"_0":"weather"}})",
          Kind::typeMismatch, invalidCaseCount);
    fails("an empty object", "{}", Kind::typeMismatch, invalidCaseCount);
    fails("only keys that name no case", R"({"None":{},"expand":{}})", Kind::typeMismatch, invalidCaseCount);
    fails("none holding text", R"({"none":"yes"})", Kind::typeMismatch);
    fails("none holding a number", R"({"none":0})", Kind::typeMismatch);
    // Null is told apart from a value of the wrong type: it gives valueNotFound, while text or a
    // number gives typeMismatch.
    fails("none holding null", R"({"none":null})", Kind::valueNotFound);
    fails("launchExtension without _0", R"({"launchExtension":{}})", Kind::keyNotFound);
    // The value is text, as it should be, but raw values are case-sensitive, so "Weather" names no
    // module. That is corrupt data and not a type mismatch.
    fails("launchExtension naming no module", R"({"launchExtension":{"_0":"Weather"}})", Kind::dataCorrupted);
    fails("launchExtension holding the raw value directly", R"({"launchExtension":"weather"})", Kind::typeMismatch);
    fails("the case name as text", R"("toggleNotch")", Kind::typeMismatch);
    fails("an array", R"([{"none":{}}])", Kind::typeMismatch);
}

void tst_KnockAction::decoding()
{
    QFETCH(QByteArray, stored);
    QFETCH(std::optional<KnockAction>, expected);
    QFETCH(Kind, errorKind);
    QFETCH(QByteArray, errorDescription);

    const Json::Result<KnockAction> decoded = Json::decodeBytes<KnockAction>(stored);
    if (expected) {
        // The message can be evaluated even when the check passes, so the conditional makes sure
        // error() is read just for a failed result.
        QVERIFY2(decoded, qPrintable(decoded ? QString() : decoded.error().description));
        QCOMPARE(*decoded, *expected);
        return;
    }
    QVERIFY(!decoded);
    QCOMPARE(decoded.error().kind, errorKind);
    if (!errorDescription.isEmpty())
        QCOMPARE(decoded.error().description, QString::fromUtf8(errorDescription));
}

void tst_KnockAction::everyActionSurvivesStoring()
{
    QList<KnockAction> actions = KnockAction::simpleCases();
    for (ModuleID module : ModuleCatalog::catalog())
        actions.append(launch(module));
    // 7 simple cases and 67 catalogue modules make 74. Without this check, a list that came out
    // short would pass the loop below unnoticed.
    QCOMPARE(actions.size(), 7 + 67);
    for (const KnockAction &action : std::as_const(actions)) {
        const QByteArray stored = Json::encodeBytes(action);
        QCOMPARE(Json::decodeBytes<KnockAction>(stored).valueOr({}), action);
    }
}

void tst_KnockAction::equalityAndHashing()
{
    QVERIFY(launch(ModuleID::weather) == launch(ModuleID::weather));
    QVERIFY(launch(ModuleID::weather) != launch(ModuleID::quran));
    QVERIFY(launch(ModuleID::calendar) != KnockAction{KnockAction::None{}});
    // Equal actions must hash alike for QSet to work, but only under one seed, so both calls pass
    // the same 7.
    QCOMPARE(qHash(launch(ModuleID::weather), 7), qHash(launch(ModuleID::weather), 7));

    // The settings page's choice list: every simple case and one entry per module, all distinct.
    const QList<KnockAction> simple = KnockAction::simpleCases();
    QSet<KnockAction> choices(simple.cbegin(), simple.cend());
    // allCases() has 68 modules where catalog() above gives 67, so the total here is 75. Two
    // actions that compared equal would merge in the set and lower it.
    for (ModuleID module : ModuleCatalog::allCases())
        choices.insert(launch(module));
    QCOMPARE(choices.size(), 7 + 68);
    QVERIFY(choices.contains(launch(ModuleID::tvRemote)));
    QVERIFY(choices.contains(KnockAction{KnockAction::PreviousTrack{}}));
}

void tst_KnockAction::labelFollowsTheLookupAndTheModule()
{
    // The keys are source texts. The German pattern puts the title first, so a label glued
    // together as "Open " plus title would fail.
    TableTranslator german({{"Open %1", u"%1 öffnen"_s}, {"Weather", u"Wetter"_s}, {"None", u"Keine"_s}});
    QVERIFY(QCoreApplication::installTranslator(&german));
    // The labels are taken while the translator is installed and compared after it is removed. A
    // failing QCOMPARE returns from the function at once and would skip the removal if it stood
    // above it.
    const QString weather = launch(ModuleID::weather).label();
    const QString quran = launch(ModuleID::quran).label();
    const QString none = KnockAction{}.label();
    const QString symbol = launch(ModuleID::weather).symbol();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(weather, u"Wetter öffnen"_s);
    QCOMPARE(quran, u"Quran öffnen"_s);
    QCOMPARE(none, u"Keine"_s);
    QCOMPARE(symbol, ModuleCatalog::symbol(ModuleID::weather));

    // A title holding a placeholder of its own is inserted as it stands.
    TableTranslator odd({{"Quran", u"Q %1 %2"_s}});
    QVERIFY(QCoreApplication::installTranslator(&odd));
    // The table lacks "Open %1", so the English pattern is used and the title "Q %1 %2" fills its
    // placeholder. The %1 and %2 that arrive with the title must not be replaced in turn.
    const QString placeholderTitle = launch(ModuleID::quran).label();
    QCoreApplication::removeTranslator(&odd);
    QCOMPARE(placeholderTitle, u"Open Q %1 %2"_s);
}

} // namespace KnockActionTest

// Creates a QCoreApplication without a GUI; installing translators needs the application object.
QTEST_GUILESS_MAIN(KnockActionTest::tst_KnockAction)
#include "tst_KnockAction.moc"
