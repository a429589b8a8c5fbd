/*
 * Adapts the app model to the interface the deck's editor works against, by forwarding reads and
 * writes to the deck layout feature and its state. Nothing of the layout is kept here, so a read
 * gives what the feature holds at that moment. Changes come back as relayed signals, whoever made
 * them.
 */
#include "AppModelDeckTarget.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneServices/Desktop/Haptics.h"

#include <QtCore/QMetaType>

namespace {

template <typename Enum>
void registerDeckRawValueConverter()
{
    QMetaType::registerConverterFunction(
        [](const void *from, void *to) {
            const std::optional<Enum> value = fromRaw<Enum>(*static_cast<const QString *>(from));
            // An unknown string leaves the target untouched; the false returned below tells Qt
            // that the conversion failed.
            if (value)
                *static_cast<Enum *>(to) = *value;
            return value.has_value();
        },
        QMetaType::fromType<QString>(), QMetaType::fromType<Enum>());
}

// QML hands the model raw values; an unknown one does not convert, so the call is refused.
void registerDeckRawValueConverters()
{
    // The initializer of a local static runs once per process, so a second target does not
    // register the same pair of types again, which Qt refuses with a warning.
    static const bool registered = [] {
        registerDeckRawValueConverter<ModuleID>();
        registerDeckRawValueConverter<DashboardSection>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

AppModelDeckTarget::AppModelDeckTarget(AbstractAppModel &model, QObject *parent)
    : DeckLayoutTarget(parent)
    , m_model(model)
{
    registerDeckRawValueConverters();
    connect(m_model.deckLayout(), &DeckLayoutFeature::effectiveLayoutChanged, this, &DeckLayoutTarget::layoutChanged);
    connect(m_model.deckLayout()->state(), &DeckLayoutState::layoutEditingChanged, this,
            &DeckLayoutTarget::layoutEditingChanged);
}

NotchLayout AppModelDeckTarget::effectiveLayout() const
{
    return m_model.deckLayout()->effectiveLayout();
}

NotchLayout AppModelDeckTarget::notchLayout() const
{
    return m_model.deckLayout()->state()->notchLayout();
}

void AppModelDeckTarget::updateLayout(const Transform &transform)
{
    m_model.deckLayout()->updateLayout(transform);
}

bool AppModelDeckTarget::layoutEditing() const
{
    return m_model.deckLayout()->state()->layoutEditing();
}

void AppModelDeckTarget::setLayoutEditing(bool editing)
{
    m_model.deckLayout()->setLayoutEditing(editing);
}

void AppModelDeckTarget::hapticTick()
{
    Haptics::tick(m_model.defaults());
}

QString AppModelDeckTarget::positionDescription(ModuleID module) const
{
    return m_model.deckLayout()->layoutPositionDescription(module).value_or(QString());
}

void AppModelDeckTarget::removeModule(Module::ID module)
{
    // An id that known() cannot map is ignored. Removing switches the module off in the catalogue;
    // the layout itself is not written here.
    if (const std::optional<ModuleID> id = Module::known(module))
        m_model.moduleCatalogue()->setModule(*id, false);
}
