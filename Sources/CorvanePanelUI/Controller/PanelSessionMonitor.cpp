#include "PanelSessionMonitor.h"

PanelSessionMonitor::~PanelSessionMonitor() = default;
