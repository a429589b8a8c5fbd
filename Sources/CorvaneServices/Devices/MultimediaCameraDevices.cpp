#include "MultimediaCameraDevices.h"

#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaDevices>

bool MultimediaCameraDevices::hasVideoInput() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}
