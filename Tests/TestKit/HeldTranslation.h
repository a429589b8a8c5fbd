/*
 * Records each translation request and suspends it until the test supplies the result. translate()
 * and answer() meet in a shared reply, which the waiting coroutine and the `held` list both keep
 * alive.
 */
#pragma once

#include "AsyncTestSupport.h"
#include "ScriptedMediaServices.h"

#include "CorvaneServices/Information/Translation/TranslationService.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>

/// Translations the test answers when it likes; each call is recorded.
class HeldTranslation final : public TranslationService
{
public:
    HeldTranslation() : TranslationService(static_cast<QObject *>(nullptr)) { }

    QCoro::Task<Expected<Result, TranslationError>> translate(QString text, QString source, QString target) override
    {
        calls.append({text, source, target});
        auto reply = std::make_shared<HeldReply<Expected<Result, TranslationError>>>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->value;
    }

    void answer(const Expected<Result, TranslationError> &value)
    {
        // Answers the latest call, so translate() must have run first. The value is set before the
        // release, because the coroutine reads it on waking.
        held.last()->value = value;
        held.last()->released.set();
        AsyncTestSupport::settle();
    }

    QList<QStringList> calls;
    QList<std::shared_ptr<HeldReply<Expected<Result, TranslationError>>>> held;
};
