#pragma once

/// The passes of the schedule that run a list of steps, one feature's step at a time.
enum class RefreshPass {
    /// refresh(module): one module's data, as its card, the catalogue or the Dashboard asks.
    module,
    /// refreshAll(): what every enabled module shows; each step starts and the pass goes on.
    all,
    /// The date or the clock moved (a new day, a time zone): each step in turn, no age tests.
    datedContent,
    /// The store-operation and business cards, one after another.
    storeOps,
    /// The store loop's summaries, one after another, before its store-operation cards.
    storeLoop,
    /// Back from sleep, before everything is refreshed.
    wake,
    /// The credentials load is applied and everything refreshed: what waited for credentials.
    credentialsLoaded,
    /// The model starts and its module loop runs: what is fetched at once.
    started,
};
