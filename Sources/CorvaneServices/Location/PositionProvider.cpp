#include "Location/PositionProvider.h"

PositionProvider::~PositionProvider() = default;
