/*
 * Gives the store interface its one out-of-line definition, the virtual destructor.
 */
#include "SecretBackend.h"

SecretBackend::~SecretBackend() = default;
