#include "ModuleNames.h"

QString ModuleNames::raw(Module::ID module)
{
    const std::optional<ModuleID> known = Module::known(module);
    return known ? toRaw(*known) : QString();
}

Module::ID ModuleNames::module(const QString &raw)
{
    return Module::of(fromRaw<ModuleID>(raw));
}

#include "moc_ModuleNames.cpp"
