#pragma once

#include "CancellationToken.h"
#include "OneShotEvent.h"

#include <QCoro/QCoroTask>

#include <optional>

/// A race of several children for one answer: every child runs with one token descended from
/// the caller's; the first child to give a value wins, the others are cancelled and their
/// answers dropped. finished() returns only after every child has ended, so nothing a child
/// touches dangles.
///
///     FirstAnswerRace<QList<Hit>> race(token, 2);
///     const QCoro::Task<> a = race.watch(fetchA(race.childToken()));
///     const QCoro::Task<> b = race.watch(fetchB(race.childToken()));
///     co_await race.finished();
///     return race.answer();   // nothing when no child gave a value
template<class T>
class FirstAnswerRace
{
public:
    FirstAnswerRace(const CancellationToken &caller, int children)
        : m_childToken(caller.child())
        , m_children(children)
    {
    }
    FirstAnswerRace(const FirstAnswerRace &) = delete;
    FirstAnswerRace &operator=(const FirstAnswerRace &) = delete;

    /// The token every child honours.
    [[nodiscard]] CancellationToken childToken() const { return m_childToken; }

    /// Awaits one child; its value wins when it is the first. A child that throws gave nothing.
    QCoro::Task<> watch(QCoro::Task<std::optional<T>> child)
    {
        std::optional<T> result;
        try {
            result = co_await child;
        } catch (...) {
            result.reset();
        }
        if (result && !m_answer) {
            m_answer = std::move(result);
            m_decided.set();
        }
        if (++m_ended == m_children) {
            m_decided.set();
            m_allEnded.set();
        }
    }

    /// Ends once a child won (or all gave nothing), the rest are cancelled and all have ended.
    QCoro::Task<> finished()
    {
        if (m_children > 0) {
            co_await m_decided.wait();
            // Only the children: the caller's own token is not ours to cancel.
            m_childToken.cancel();
            co_await m_allEnded.wait();
        }
    }

    [[nodiscard]] const std::optional<T> &answer() const { return m_answer; }

private:
    CancellationToken m_childToken;
    OneShotEvent m_decided;
    OneShotEvent m_allEnded;
    std::optional<T> m_answer;
    int m_children = 0;
    int m_ended = 0;
};
