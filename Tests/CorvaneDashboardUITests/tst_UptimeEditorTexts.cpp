/*
 * Checks how the uptime section turns its state into texts, without any window. A test fills an
 * UptimeState, hands it to an UptimeFeatureState and reads the rows or the button's state from
 * UptimeEditorTexts::uptime(). The rule for typed addresses needs no state and is checked on its
 * own through uptimeAccepts().
 */
#include "CorvaneDashboardUI/Editors/Uptime/UptimeEditorTexts.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UptimeEditorTextsTest {

namespace {

// Sets only the two fields these tests vary; the rest of the check keeps its defaults.
UptimeCheck uptimeCheck(bool up, std::optional<QString> error)
{
    UptimeCheck check;
    check.isUp = up;
    check.error = std::move(error);
    return check;
}

} // namespace

/// The uptime section's texts: a row per watched site, "Check now" and the address rule.
class tst_UptimeEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void uptimeRows()
    {
        UptimeState state;
        // The list of sites decides the rows and their order, and results are looked up by
        // address. The last site gets no result, as if it had just been added.
        state.sites = {u"https://up.example"_s, u"https://down.example"_s, u"https://tls.example/health"_s,
                       u"https://new.example"_s};
        state.results.insert(u"https://up.example"_s, uptimeCheck(true, std::nullopt));
        state.results.insert(u"https://down.example"_s, uptimeCheck(false, std::nullopt));
        // An error text takes the place of the plain "Down".
        state.results.insert(u"https://tls.example/health"_s, uptimeCheck(false, u"TLS error"_s));
        UptimeFeatureState editor;
        editor.setUptime(state);
        const QList<UptimeEditorSite> sites = UptimeEditorTexts::uptime(&editor).sites;
        QCOMPARE(sites,
                 (QList<UptimeEditorSite>{
                     {.address = u"https://up.example"_s, .label = u"up.example"_s, .hasResult = true, .up = true,
                      .text = u"Up"_s},
                     {.address = u"https://down.example"_s, .label = u"down.example"_s, .hasResult = true,
                      .text = u"Down"_s},
                     {.address = u"https://tls.example/health"_s, .label = u"tls.example/health"_s, .hasResult = true,
                      .text = u"TLS error"_s},
                     {.address = u"https://new.example"_s, .label = u"new.example"_s},
                 }));
    }

    void uptimeCheckButton_data()
    {
        QTest::addColumn<int>("sites");
        QTest::addColumn<bool>("busy");
        // The button needs both at least one site and no check under way.
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing watched") << 0 << false << false;
        QTest::newRow("checks running") << 1 << true << false;
        QTest::newRow("idle with a site") << 1 << false << true;
    }
    void uptimeCheckButton()
    {
        QFETCH(int, sites);
        QFETCH(bool, busy);
        QFETCH(bool, enabled);
        UptimeState state;
        // Sites are added without results, so the enabled row also shows that a site never checked
        // is enough.
        for (int index = 0; index < sites; ++index)
            state.sites.append(u"https://site%1.example"_s.arg(index));
        state.busy = busy;
        UptimeFeatureState editor;
        editor.setUptime(state);
        QCOMPARE(UptimeEditorTexts::uptime(&editor).checkEnabled, enabled);
    }

    void uptimeAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QString() << false;
        // Only https is taken when a scheme is typed; plain http is refused even with a valid
        // host.
        QTest::newRow("http") << u"http://example.com"_s << false;
        QTest::newRow("bare host without a dot") << u"localhost"_s << false;
        // A space within the address is refused, while the spaces around the last row's address do
        // no harm.
        QTest::newRow("space inside") << u"exa mple.com"_s << false;
        // With no scheme typed, a dot in the host is what makes the difference from "localhost".
        // Capital letters are accepted.
        QTest::newRow("bare host with a dot") << u"Example.com"_s << true;
        QTest::newRow("https health path") << u" https://example.com/health "_s << true;
    }
    void uptimeAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(UptimeEditorTexts::uptimeAccepts(typed), accepted);
    }
};

} // namespace UptimeEditorTextsTest

QTEST_GUILESS_MAIN(UptimeEditorTextsTest::tst_UptimeEditorTexts)
#include "tst_UptimeEditorTexts.moc"
