#include "SystemSampler.h"

SystemSampler::SystemSampler(QObject *parent)
    : QObject(parent)
{
}

SystemSampler::~SystemSampler() = default;

#include "moc_SystemSampler.cpp"
