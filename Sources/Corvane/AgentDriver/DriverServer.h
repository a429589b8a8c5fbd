#pragma once

#include "DesktopTools.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

/// The driver's side of the Model Context Protocol: JSON-RPC 2.0, one object a line, on
/// standard input and output. One request at a time, answered in order.
class DriverServer
{
public:
    explicit DriverServer(DesktopTools &tools) : m_tools(tools) { }

    /// Serves until standard input ends; the exit status.
    int run();

    /// The answer line to one request line; empty for a notification or a line that is no request.
    [[nodiscard]] QByteArray handle(QByteArrayView line);

private:
    [[nodiscard]] static QByteArray answer(const QJsonValue &id, const QJsonObject &result);
    [[nodiscard]] static QByteArray error(const QJsonValue &id, int code, const QString &message);

    DesktopTools &m_tools;
};
