#pragma once

#include "TuyaService.h"

/// What every smart-home cloud operation of the model needs: the client for the stored
/// credentials and data centre, and an access token valid now.
struct TuyaAuth {
    TuyaService client;
    QString accessToken;
};
