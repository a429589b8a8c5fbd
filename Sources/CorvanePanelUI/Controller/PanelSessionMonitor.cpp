/*
 * Gives the abstract session monitor's destructor and generated signal code one home.
 */
#include "PanelSessionMonitor.h"

PanelSessionMonitor::~PanelSessionMonitor() = default;

#include "moc_PanelSessionMonitor.cpp"
