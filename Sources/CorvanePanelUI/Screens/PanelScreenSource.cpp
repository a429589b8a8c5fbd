/*
 * Gives the abstract screen source its destructor and moc code.
 */
#include "PanelScreenSource.h"

PanelScreenSource::~PanelScreenSource() = default;

#include "moc_PanelScreenSource.cpp"
