/*
 * Gives the position source interface its destructor and includes its generated meta-object code.
 */
#include "PositionProvider.h"

PositionProvider::~PositionProvider() = default;

#include "moc_PositionProvider.cpp"
