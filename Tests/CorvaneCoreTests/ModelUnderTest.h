#pragma once

#include "CorvaneCore/State/AbstractAppModel.h"
#include "FakeAppModelFactory.h"

#include "AsyncTestSupport.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace {

/// A model on fakes that records the operations it dispatches. `configure` prepares the
/// factory (settings, credentials, services) before creation reads it.
struct ModelUnderTest {
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;
    QStringList operations;

    explicit ModelUnderTest(const std::function<void(FakeAppModelFactory &)> &configure = {})
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        factory = made.get();
        if (configure)
            configure(*made);
        model = AbstractAppModel::create(std::move(made));
        model->setOperationTrace([this](QLatin1StringView name) { operations.append(QString(name)); });
    }

    /// Lets the credentials load and whatever else is queued finish, then forgets the trace.
    void settleAndForget()
    {
        AsyncTestSupport::settle();
        operations.clear();
    }

    [[nodiscard]] qsizetype count(const QString &operation) const { return operations.count(operation); }
};

/// Settings of exactly these enabled modules, each also in the order (raw values).
inline void enableModules(SettingsStore &defaults, const QStringList &modules)
{
    defaults.set(QStringLiteral("moduleOrder"), modules.isEmpty() ? QStringList{QStringLiteral("clock")} : modules);
    defaults.set(QStringLiteral("enabledModules"), modules);
    defaults.set(QStringLiteral("lyricsExtensionMigrated"), true);
}

} // namespace
