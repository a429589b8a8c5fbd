#pragma once

#include "CorvaneServices/Networking/WebRequest.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QLoggingCategory>

#include <optional>

/// The one fetch of the information feeds (football, markets): a GET through the web-client
/// kit whose body counts only with status exactly 200. Every other outcome is nothing, logged
/// in the caller's category without the address's query.
namespace FeedFetch {

using Category = const QLoggingCategory &(*)();

/// The body of `request`'s answer when its status is 200; nothing otherwise.
QCoro::Task<std::optional<QByteArray>> body(WebRequest request, Category category);

} // namespace FeedFetch
