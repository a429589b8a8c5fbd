/*
 * Builds the markets feature and hands its refreshes to the scheduler in two forms. The passes
 * call the three refresh methods without asking about age, while the module loop first asks each
 * step whether it is due. Those methods only start a fetch, so a step ends before its answer
 * arrives. The answer later updates the state, whose change signals make the loop reckon its due
 * times again.
 */
#include "CorvaneFeatures/Markets/MarketsFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

MarketsFeature *MarketsFeature::make(FeatureBuild<MarketsFeature> &build)
{
    AppServices &services = build.services();
    return new MarketsFeature(build.context(),
                              MarketsServices{services.stockService(), services.cryptoService(), services.currencyService()},
                              build.owner());
}

// The cache is filtered by the watch lists and base in the state, so load() has to fill those
// first.
void MarketsFeature::restore()
{
    restoreCache();
}

FeatureRefresh MarketsFeature::refreshes()
{
    const auto stocks = [this] { refreshStocks(); };
    const auto crypto = [this] { refreshCrypto(); };
    const auto currency = [this] { refreshCurrency(); };
    const auto step = [](QLatin1StringView name, int order, ModuleID module, std::function<LoopDue()> due,
                         std::function<void()> refresh) {
        // Only the run of this temporary step is kept, to wrap the plain refresh; its pass, order
        // and empty module list are dropped.
        return LoopStep{
            .name = name,
            .order = order,
            .fetches = true,
            .modules = {module},
            .due = [due = std::move(due)](std::optional<double>) { return due(); },
            .run = PassStep::now(RefreshPass::module, 0, {}, std::move(refresh)).run,
        };
    };
    return FeatureRefresh{
        .passes = {
            PassStep::now(RefreshPass::module, 0, {ModuleID::stocks}, stocks),
            PassStep::now(RefreshPass::module, 0, {ModuleID::crypto}, crypto),
            PassStep::now(RefreshPass::module, 0, {ModuleID::currency}, currency),
            PassStep::now(RefreshPass::all, 60, {ModuleID::stocks}, stocks),
            PassStep::now(RefreshPass::all, 70, {ModuleID::crypto}, crypto),
            PassStep::now(RefreshPass::all, 80, {ModuleID::currency}, currency),
            PassStep::now(RefreshPass::datedContent, 40, {ModuleID::stocks}, stocks),
            PassStep::now(RefreshPass::datedContent, 50, {ModuleID::crypto}, crypto),
            PassStep::now(RefreshPass::datedContent, 60, {ModuleID::currency}, currency),
        },
        .moduleLoop = {
            step(QLatin1StringView("stocks"), 60, ModuleID::stocks,
                 [this] { return LoopDue::aged(m_state->stockUpdatedAt(), quoteFreshness, m_context.now()); }, stocks),
            step(QLatin1StringView("crypto"), 70, ModuleID::crypto,
                 [this] { return LoopDue::aged(m_state->cryptoUpdatedAt(), quoteFreshness, m_context.now()); }, crypto),
            step(QLatin1StringView("currency"), 80, ModuleID::currency, [this] {
                // Rates fetched at 12:00:00 give 12:15:00 here, but a changed base or symbol list
                // ends freshness sooner. Restored rates are not fresh either, as restoring leaves
                // m_currencyFetchedFor alone.
                const std::optional<QDateTime> at = m_state->currencyUpdatedAt();
                return LoopDue::feed(currencyIsFresh(), at ? std::optional(at->addSecs(qint64(currencyFreshness))) : std::nullopt);
            }, currency),
        },
        .followForModuleLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            // Base and symbols are followed because currencyIsFresh() compares them.
            for (auto input : {&MarketsState::stockUpdatedAtChanged, &MarketsState::cryptoUpdatedAtChanged,
                               &MarketsState::currencyUpdatedAtChanged, &MarketsState::currencyBaseChanged,
                               &MarketsState::currencySymbolsChanged})
                connect(m_state, input, context, reschedule);
        },
    };
}
