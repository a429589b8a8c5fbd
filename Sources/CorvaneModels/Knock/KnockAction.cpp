/*
 * Gives each knock action its text, icon name, JSON form and hash, all derived from the variant in
 * `value`. The label and symbol visitors read static constants from the held case type, except for
 * the launch case, which asks ModuleCatalog about its module. JSON passes straight through the
 * codec of the variant.
 */
#include "KnockAction.h"

#include "CorvanePlatform/Json/JsonCodec.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <type_traits>

namespace {

using LaunchExtension = KnockAction::LaunchExtension;

} // namespace

QList<KnockAction> KnockAction::simpleCases()
{
    return {{None{}},     {ExpandNotch{}}, {CollapseNotch{}}, {ToggleNotch{}},
            {PlayPause{}}, {NextTrack{}},   {PreviousTrack{}}};
}

QString KnockAction::label() const
{
    return std::visit(
        [](const auto &selected) {
            using Selected = std::remove_cvref_t<decltype(selected)>;
            // This must be a compile-time branch, because LaunchExtension has no `label` constant
            // and the other branch would not compile for it. The template is localised before the
            // title is filled in, so the lookup key stays "Open %1" for every module.
            if constexpr (std::is_same_v<Selected, LaunchExtension>)
                return localized(CORVANE_TR_NOOP("Open %1")).arg(ModuleCatalog::title(selected.module));
            else
                return localized(Selected::label);
        },
        value);
}

QString KnockAction::symbol() const
{
    return std::visit(
        [](const auto &selected) {
            using Selected = std::remove_cvref_t<decltype(selected)>;
            if constexpr (std::is_same_v<Selected, LaunchExtension>)
                return ModuleCatalog::symbol(selected.module);
            else
                return QString::fromLatin1(Selected::symbol);
        },
        value);
}

QJsonValue KnockAction::jsonEncode(const KnockAction &action)
{
    return JsonCodec<Case>::encode(action.value);
}

Json::Result<KnockAction> KnockAction::jsonDecode(const QJsonValue &json)
{
    Json::Result<Case> decoded = JsonCodec<Case>::decode(json);
    if (!decoded)
        return decoded.error();
    return KnockAction{std::move(decoded).value()};
}

size_t qHash(const KnockAction &action, size_t seed) noexcept
{
    // The variant index separates the cases; only a launch holds data, so its module is mixed in
    // to keep launches of different modules apart.
    const auto *launch = std::get_if<LaunchExtension>(&action.value);
    return launch ? qHashMulti(seed, action.value.index(), launch->module)
                  : qHashMulti(seed, action.value.index());
}
