/*
 * Calls a JavaScript action and holds the running flag until that action ends. A plain result or a
 * thrown error settles the run before run() returns. A task settles it later, through a JavaScript
 * callback that carries the run's number back to settle().
 */
#include "DeckRefreshRunner.h"

#include <QtCore/QLoggingCategory>
#include <QtQml/QJSEngine>
#include <QCoro/QCoroQml>
#include <QCoro/QCoroQmlTask>

namespace {

Q_LOGGING_CATEGORY(refreshRunnerLog, "com.corvane.native.Deck")

} // namespace

DeckRefreshRunner::DeckRefreshRunner(QObject *parent)
    : QObject(parent)
{
    // QML learns the task type once, so a model's task reaches the button as one.
    static const bool registered = [] {
        QCoro::Qml::registerTypes();
        return true;
    }();
    Q_UNUSED(registered);
}

bool DeckRefreshRunner::run(const QJSValue &action)
{
    if (m_running || !action.isCallable())
        return false;
    // Raised before the call, so an action that calls run() again is refused.
    setRunning(true);
    const int run = ++m_run;
    const QJSValue result = action.call();
    if (result.isError()) {
        qCWarning(refreshRunnerLog) << "refresh failed:" << result.toString();
        settle(run);
        // True even after an error, because the action did start.
        return true;
    }
    const QVariant value = result.toVariant();
    QJSEngine *engine = qjsEngine(this);
    // Without an engine no callback can be built, so the run settles at once.
    if (engine && value.metaType() == QMetaType::fromType<QCoro::QmlTask>()) {
        // The task calls back into this runner when it settles, with this run's number.
        QJSValue settleRun = engine->evaluate(QStringLiteral("(function(runner, run) { return function() { runner.settle(run) } })"))
                                 .call({engine->toScriptValue(static_cast<QObject *>(this)), QJSValue(run)});
        auto task = value.value<QCoro::QmlTask>();
        task.then(settleRun);
    } else {
        settle(run);
    }
    return true;
}

void DeckRefreshRunner::settle(int run)
{
    // If run 1 reports its end while run 2 is current, the numbers differ and the flag stays up.
    if (run == m_run)
        setRunning(false);
}

void DeckRefreshRunner::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

#include "moc_DeckRefreshRunner.cpp"
