// Every card and band of the catalogue as the deck makes it, on the real model, with nothing
// loaded yet, while loading and after a failure: none may warn. A view that throws in a
// binding (an accessible name built from a value that is not there yet) or asks for a symbol
// the font lacks shows up here as a warning.
#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "CorvaneFeatures/Uptime/UptimeFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtCore/QRegularExpression>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DeckViewStatesTest {

namespace {

enum class DeckViewState { empty, loading, failed };

const QString failureSentence = u"The service did not answer."_s;

/// The integrations whose state is one value: connected and busy, or connected with the
/// failure's sentence.
void putIntegrations(AbstractAppModel &model, DeckViewState viewState)
{
    if (viewState == DeckViewState::empty)
        return;
    const bool loading = viewState == DeckViewState::loading;
    const QString sentence = loading ? QString() : failureSentence;
    const auto connected = [&](auto value) {
        value.connected = true;
        value.busy = loading;
        value.status = sentence;
        return value;
    };
    RevenueState &revenue = *model.revenue()->state();
    revenue.setPolar(connected(revenue.polar()));
    model.cloudflare()->state()->setCloudflare(connected(model.cloudflare()->state()->cloudflare()));
    revenue.setMetaAds(connected(revenue.metaAds()));
    model.smartHome()->state()->setTuya(connected(model.smartHome()->state()->tuya()));
    UptimeState uptime = model.uptime()->state()->uptime();
    uptime.busy = loading;
    model.uptime()->state()->setUptime(uptime);
    model.tvRemote()->state()->editTvRemote([loading](TVRemoteState &tv) {
        tv.busy = loading;
        if (!loading)
            tv.error = failureSentence;
    });
    model.m3u()->state()->editM3u([loading](M3UState &m3u) {
        m3u.loading = loading;
        if (!loading)
            m3u.error = failureSentence;
    });
    StoreOpsState ops = model.stores()->state()->storeOps();
    ops.reviewsBusy = ops.releaseBusy = ops.vitalsBusy = loading;
    ops.reviewsStatus = ops.releaseStatus = ops.vitalsStatus = ops.accessStatus = sentence;
    model.stores()->state()->setStoreOps(ops);
}

QString stateName(DeckViewState state)
{
    switch (state) {
    case DeckViewState::empty: return u"nothing loaded"_s;
    case DeckViewState::loading: return u"loading"_s;
    case DeckViewState::failed: return u"failed"_s;
    }
    return {};
}

} // namespace

class tst_DeckViewStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyViewLoadsWithoutAWarning_data();
    void everyViewLoadsWithoutAWarning();

private:
    // One engine and one window for every row, as the panel has: each row only makes its model
    // and its view.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_DeckViewStates::initTestCase()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(680, 420);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_engine = std::make_unique<QQmlEngine>();
}

void tst_DeckViewStates::everyViewLoadsWithoutAWarning_data()
{
    // The module's place in the catalogue and the state, as numbers.
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("state");
    const QList<ModuleID> modules = ModuleCatalog::allCases();
    for (int module = 0; module < modules.size(); ++module) {
        for (const DeckViewState state : {DeckViewState::empty, DeckViewState::loading, DeckViewState::failed}) {
            const QString tag = ModuleCatalog::id(modules[module]) + u", "_s + stateName(state);
            QTest::newRow(qPrintable(tag)) << module << int(state);
        }
    }
}

void tst_DeckViewStates::everyViewLoadsWithoutAWarning()
{
    QFETCH(int, module);
    QFETCH(int, state);
    const ModuleID shown = ModuleCatalog::allCases().at(module);
    const auto viewState = DeckViewState(state);
    const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
    AsyncTestSupport::settle();
    putIntegrations(*model, viewState);
    if (QTest::currentTestFailed())
        return;

    // From here on, anything the views say is a fault.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    const QString raw = ModuleCatalog::id(shown);
    std::unique_ptr<QQuickItem> view = ModuleCatalog::isBand(shown)
        ? DeckCellOnModel::makeBandRow(*m_engine, *model, raw, 640)
        : DeckCellOnModel::makeCell(*m_engine, *model, raw);
    QVERIFY(view);
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    view->setParentItem(m_window->contentItem());
    m_window->update();
    // Drawn once: every binding has been evaluated and every item painted.
    QTRY_VERIFY(!frames.isEmpty());
}

} // namespace DeckViewStatesTest

QTEST_MAIN(DeckViewStatesTest::tst_DeckViewStates)
#include "tst_DeckViewStates.moc"
