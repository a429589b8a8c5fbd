#pragma once

#include <functional>
#include <memory>
#include <stop_token>

/// A callback registered on a CancellationToken. Destroying or resetting it removes the
/// callback; once that returns, the callback is not running and never will (if another
/// thread is running it at that moment, removal waits for it to finish).
class CancellationRegistration
{
public:
    CancellationRegistration() = default;

    /// Removes the callback now.
    void reset() { m_callback.reset(); }

    /// Whether a callback is still registered (it may have run already).
    [[nodiscard]] bool isActive() const { return m_callback != nullptr; }

private:
    friend class CancellationToken;
    using Callback = std::stop_callback<std::function<void()>>;
    explicit CancellationRegistration(std::unique_ptr<Callback> callback)
        : m_callback(std::move(callback))
    {
    }

    std::unique_ptr<Callback> m_callback;
};
