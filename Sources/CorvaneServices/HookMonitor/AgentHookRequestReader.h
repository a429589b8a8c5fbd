#pragma once

#include "AgentHookRequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

/// Reads one hook request as its bytes arrive. Every byte is looked at once: a head line is
/// read when its CR LF arrives, body bytes are only counted and kept, so a peer that sends a
/// long head a byte at a time costs no more than one that sends it at once. Of the headers only
/// those the server reads are kept (Authorization and Content-Length), so a head of thousands
/// of short lines costs no allocation per line.
///
/// The request is the one AgentHookRequest::read gives for all the bytes taken so far.
class AgentHookRequestReader
{
public:
    enum class Stage {
        head,          ///< the blank line that ends the head has not come yet
        body,          ///< the head is whole; fewer body bytes than announced so far
        complete,      ///< the whole request; later bytes are ignored
        noRequestLine, ///< the head is whole but its first line has fewer than two words
        negativeLength ///< the head is whole but announces a negative Content-Length
    };

    /// Takes the next bytes of the connection and gives the stage after them.
    Stage take(QByteArrayView bytes);

    [[nodiscard]] Stage stage() const { return m_stage; }
    /// Method, path and headers once the head is whole; the body once complete.
    [[nodiscard]] const AgentHookRequest &request() const { return m_request; }

private:
    void takeHead(QByteArrayView &bytes);
    void takeBody(QByteArrayView &bytes);
    void endLine(QByteArrayView line);
    void endHead();

    Stage m_stage = Stage::head;
    AgentHookRequest m_request;
    QByteArray m_line; ///< the start of a head line whose CR LF has not come yet
    bool m_firstLine = true;
    bool m_hasRequestLine = false;
    qint64 m_length = 0;
};
