// Each call makes the client for its address and key in a local of its own frame: the client
// keeps nothing, and the frame outlives the request.
#include "BraviaTVRemoteService.h"

#include "BraviaService.h"

// The parameters are taken by value on purpose: a coroutine's frame keeps its own copy of a value
// parameter but only the reference of a reference parameter, which could dangle once the caller's
// temporaries are gone.
QCoro::Task<BraviaResult<TVStatus>> BraviaTVRemoteService::status(QString host, QString key)
{
    // The moves empty `host` and `key`, so nothing after this line may read them.
    const BraviaService client(std::move(host), std::move(key));
    co_return co_await client.status();
}

// A success can still carry no name: the outer result tells failure from success, the inner
// optional whether there was a name.
QCoro::Task<BraviaResult<std::optional<QString>>> BraviaTVRemoteService::modelName(QString host, QString key)
{
    const BraviaService client(std::move(host), std::move(key));
    co_return co_await client.modelName();
}

QCoro::Task<BraviaResult<QMap<QString, QString>>> BraviaTVRemoteService::remoteKeys(QString host, QString key)
{
    const BraviaService client(std::move(host), std::move(key));
    co_return co_await client.remoteKeys();
}

QCoro::Task<BraviaResult<QList<TVApp>>> BraviaTVRemoteService::apps(QString host, QString key)
{
    const BraviaService client(std::move(host), std::move(key));
    co_return co_await client.apps();
}

// The client's error, or none on acceptance, is passed on unchanged.
QCoro::Task<std::optional<BraviaError>> BraviaTVRemoteService::setPower(QString host, QString key, bool on)
{
    const BraviaService client(std::move(host), std::move(key));
    co_return co_await client.setPower(on);
}

QCoro::Task<std::optional<BraviaError>> BraviaTVRemoteService::stepVolume(QString host, QString key, bool up)
{
    const BraviaService client(std::move(host), std::move(key));
    co_return co_await client.stepVolume(up);
}

QCoro::Task<std::optional<BraviaError>> BraviaTVRemoteService::setMute(QString host, QString key, bool muted)
{
    const BraviaService client(std::move(host), std::move(key));
    co_return co_await client.setMute(muted);
}

QCoro::Task<std::optional<BraviaError>> BraviaTVRemoteService::launch(QString host, QString key, TVApp app)
{
    const BraviaService client(std::move(host), std::move(key));
    // The client takes `app` by reference; it refers to this frame's own copy, which stays alive
    // until the awaited call ends.
    co_return co_await client.launch(app);
}

QCoro::Task<std::optional<BraviaError>> BraviaTVRemoteService::send(QString host, QString key, QString irccCode)
{
    const BraviaService client(std::move(host), std::move(key));
    // A code that isValidIRCC() rejects comes back as an error here without any request being
    // made.
    co_return co_await client.send(irccCode);
}
