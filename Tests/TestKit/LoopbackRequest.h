#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

/// One request as LoopbackHttpServer received it.
struct LoopbackRequest
{
    QByteArray method;
    /// The request target as sent: path and query, still percent-encoded.
    QString path;
    /// Every header line in arrival order; names keep the client's spelling.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// The first value of header `name` (case-insensitive), or an empty array.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    /// Every value of header `name` (case-insensitive), in arrival order.
    [[nodiscard]] QList<QByteArray> headerValues(QByteArrayView name) const;

    friend bool operator==(const LoopbackRequest &, const LoopbackRequest &) = default;
};
