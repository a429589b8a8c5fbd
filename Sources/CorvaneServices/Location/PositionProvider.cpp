#include "PositionProvider.h"

PositionProvider::~PositionProvider() = default;
