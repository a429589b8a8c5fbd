#include "DesktopWallpaper.h"

DesktopWallpaper::~DesktopWallpaper() = default;
