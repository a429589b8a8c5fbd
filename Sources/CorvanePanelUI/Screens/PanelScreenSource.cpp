#include "PanelScreenSource.h"

PanelScreenSource::~PanelScreenSource() = default;
