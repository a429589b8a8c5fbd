/*
 * Reads a complete buffer in one go: a fresh AgentHookRequestReader takes all the bytes in a
 * single call, and the stage it reaches decides between the request and a failure.
 */
#include "AgentHookRequest.h"

#include "AgentHookRequestReader.h"

Expected<AgentHookRequest, AgentHookRequest::Failure> AgentHookRequest::read(QByteArrayView buffer)
{
    AgentHookRequestReader reader;
    switch (reader.take(buffer)) {
    case AgentHookRequestReader::Stage::complete:
        return reader.request();
    case AgentHookRequestReader::Stage::negativeLength:
        return Failure::malformed;
    case AgentHookRequestReader::Stage::head:
    case AgentHookRequestReader::Stage::body:
    case AgentHookRequestReader::Stage::noRequestLine:
        break;
    }
    return Failure::incomplete;
}
