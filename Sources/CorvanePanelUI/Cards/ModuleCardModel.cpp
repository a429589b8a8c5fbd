/*
 * Resolves the module number to a known module, then takes its way from the card table and sets
 * the two flags by comparison.
 */
#include "ModuleCardModel.h"

#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePanelUI/Deck/ModuleCardTable.h"

namespace {

ModuleCardModel::Way wayOf(CardWay way)
{
    switch (way) {
    case CardWay::chrome:
        return ModuleCardModel::Chrome;
    case CardWay::tap:
        return ModuleCardModel::Tap;
    case CardWay::button:
        return ModuleCardModel::Button;
    case CardWay::face:
        return ModuleCardModel::Face;
    case CardWay::bare:
        return ModuleCardModel::Bare;
    case CardWay::empty:
        return ModuleCardModel::Empty;
    }
    // Covers a value outside the listed ways; with no default above, compilers can still warn
    // about a missing case.
    return ModuleCardModel::Empty;
}

} // namespace

void ModuleCardModel::setModule(Module::ID module)
{
    if (m_module == module)
        return;
    m_module = module;
    refresh();
}

void ModuleCardModel::recompute()
{
    const std::optional<ModuleID> id = Module::known(m_module);
    m_way = id ? wayOf(ModuleCardTable::row(*id).way) : Empty;
    // An optional without a value equals no module, so an unknown number leaves both flags false.
    m_camera = id == ModuleID::camera;
    m_quran = id == ModuleID::quran;
}

#include "moc_ModuleCardModel.cpp"
