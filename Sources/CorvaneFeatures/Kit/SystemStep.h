#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QDateTime>

#include <functional>
#include <optional>

/// One duty of the system loop, the loop of the machine's own duties.
struct SystemStep {
    /// Its place in a pass: duties run by ascending order.
    int order = 0;
    /// The duty; the pass waits for it.
    std::function<QCoro::Task<void>()> run;
    /// Whether it reads, now, something that changes by itself and tells nobody (a card on
    /// screen): the loop then wakes at its reading pace.
    std::function<bool()> paced;
    /// The next moment after `now` it has work by itself (a timed keep-awake ends, an adhan).
    std::function<std::optional<QDateTime>(const QDateTime &now)> nextMoment;
    /// While true the reading pace is the quick one (music plays).
    std::function<bool()> quickens;
};
