/*
 * Wires the clipboard history into the application. At launch, restore() decides whether the saved
 * history is read with the credentials; readStoredSecrets() then fetches it and
 * applyStoredSecrets() hands it to the state. From start() on, clipboard changes, module switches
 * and the system loop all lead to the same poll, which runs while a module that reads copies is
 * visible. A feature without a poll connects nothing and adds no loop step.
 */
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"

#include "CorvaneFeatures/Clipboard/ClipboardPoll.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include <utility>

ClipboardFeature *ClipboardFeature::make(FeatureBuild<ClipboardFeature> &build)
{
    AppServices &services = build.services();
    FeatureHost &host = build.host();
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    auto *clipboard = new ClipboardFeature(build.context(), ClipboardServices{
        .clipboard = services.clipboardCounter(),
        .historyPath = services.clipboardHistoryPath(),
        .recording = [&catalogue] { return catalogue.isModuleVisible(ModuleID::clipboardHistory); },
        .secretsLoaded = [&host] { return host.secretsLoaded(); },
    }, build.owner());
    clipboard->m_catalogue = &catalogue;
    // What was copied before the start is not new.
    clipboard->m_poll = std::make_unique<ClipboardPoll>(ClipboardPollSources{
        .clipboard = services.clipboardCounter(),
        .history = *clipboard,
        .shortcuts = build.feature<LinkShortcutsFeature>(),
        .catalogue = catalogue,
    }, services.pasteboardChangeCount(), clipboard->m_context.trace);
    return clipboard;
}

bool ClipboardFeature::readsClipboard() const
{
    return m_catalogue
        && (m_catalogue->isModuleVisible(ModuleID::shortcuts) || m_catalogue->isModuleVisible(ModuleID::clipboardHistory));
}

void ClipboardFeature::restore()
{
    // Decided once, so a module turned on after this does not change what readStoredSecrets()
    // does.
    m_readHistoryWithSecrets = m_services.recording();
}

QCoro::Task<void> ClipboardFeature::readStoredSecrets()
{
    if (!m_readHistoryWithSecrets)
        co_return;
    // Taken before the await, so a feature destroyed during the read is not written to afterwards.
    const LivenessToken alive = m_liveness.token();
    QList<ClipboardClip> loaded = co_await readStoredHistory();
    if (!alive)
        co_return;
    m_historyReadWithSecrets = std::move(loaded);
}

void ClipboardFeature::applyStoredSecrets()
{
    // The exchange leaves the member empty, so a second call applies nothing.
    if (m_historyReadWithSecrets)
        applyStoredHistory(*std::exchange(m_historyReadWithSecrets, std::nullopt));
}

void ClipboardFeature::start()
{
    // make() sets the poll and the catalogue together, so this test also guards the catalogue
    // pointer used below.
    if (!m_poll)
        return;
    // A copy is handled when it is made, on the next turn, outside the clipboard's own signal.
    connect(&m_services.clipboard, &ClipboardChangeCounter::changed, this, [this] {
        // Asked when the queued call arrives, so a module turned off in between stops the poll.
        if (readsClipboard())
            m_poll->poll();
    }, Qt::QueuedConnection);
    // Turned on: what was copied meanwhile counts, as a pass would have found it.
    connect(m_catalogue->state(), &ModuleCatalogueState::enabledModulesChanged, this, [this] {
        if (readsClipboard())
            m_poll->poll();
    });
}

FeatureRefresh ClipboardFeature::refreshes()
{
    if (!m_poll)
        return {};
    return FeatureRefresh{.systemLoop = {{
        .order = 20,
        .run = PassStep::now(RefreshPass::module, 0, {}, [this] {
            if (readsClipboard())
                m_poll->poll();
        }).run,
    }}};
}
