#pragma once

#include "CorvanePlatform/Concurrency/ApplicationPool.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

/// `parse` of `bytes`, run on a worker thread, so a large reply never stalls the GUI; the
/// caller resumes where it was. `parse` must be safe to run on any thread.
template<typename Parse>
auto parsedOffThread(QByteArray bytes, Parse parse) -> QCoro::Task<decltype(parse(QByteArrayView()))>
{
    QFuture<decltype(parse(QByteArrayView()))> reading =
        QtConcurrent::run(ApplicationPool::current(), [parse, bytes = std::move(bytes)] { return parse(bytes); });
    co_return co_await reading;
}
