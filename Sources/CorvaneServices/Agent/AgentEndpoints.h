#pragma once

#include "GeminiAgentClient.h"
#include "JevClient.h"

#include <QtCore/QUrl>

/// Where the agent reaches the model and the risk classifier.
struct AgentEndpoints {
    QUrl model = GeminiAgentClient::defaultBaseAddress();
    QUrl classifier = JevClient::defaultBaseAddress();
};
