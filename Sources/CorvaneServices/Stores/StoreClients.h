#pragma once

#include "ASCService.h"
#include "FBService.h"
#include "GPService.h"
#include "GoogleServiceAccountAuth.h"
#include "HWService.h"

/// The clients of the four app stores and Google's token exchange, as the application aims
/// them (tests aim them at the loopback server). Plain values: none keeps a credential.
struct StoreClients {
    ASCService appStore;
    GPService googlePlay;
    HWService appGallery;
    FBService firebase;
    /// Tokens of Google Play service accounts.
    GoogleServiceAccountAuth googleAuth;
};
