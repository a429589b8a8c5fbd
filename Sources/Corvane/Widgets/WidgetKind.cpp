/*
 * Builds the catalogue of widgets once and answers lookups in it by kind or by name. all() makes
 * the list on its first call and hands out the same one afterwards; of() and kindNamed() both go
 * through it, so either can be that first call.
 */
#include "WidgetKind.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

using Family = DesktopWidgetState::Family;

QList<WidgetDescription> makeCatalogue()
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("WidgetDescription", text); };
    return {
        {WidgetKind::NowPlaying, "NotchNowPlaying"_L1, tr("Corvane Now Playing"), tr("Current track with play controls."),
         {Family::Small, Family::Medium}, Family::Medium},
        {WidgetKind::UpNext, "NotchUpNext"_L1, tr("Corvane Up Next"), tr("Next calendar event with live countdown."),
         {Family::Small, Family::Medium}, Family::Small},
        {WidgetKind::Prayer, "NotchPrayer"_L1, tr("Corvane Prayer"), tr("Next prayer with live countdown."),
         {Family::Small}, Family::Small},
        {WidgetKind::Bismillah, "NotchBismillah"_L1, tr("Bismillah"), tr("Bismillah calligraphy for your desktop."),
         {Family::Small, Family::Medium, Family::Large}, Family::Medium},
        {WidgetKind::Salam, "NotchSalam"_L1, tr("Assalamualaikum"), tr("The greeting of peace, in Arabic."),
         {Family::Small, Family::Medium}, Family::Small},
        {WidgetKind::Zikr, "NotchZikr"_L1, tr("Zikr"), tr("A different dhikr every 30 minutes, with its meaning."),
         {Family::Small, Family::Medium, Family::Large}, Family::Medium},
    };
}

} // namespace

const QList<WidgetDescription> &WidgetDescription::all()
{
    // The texts are translated while the list is built and then kept, so a translator installed
    // after the first call changes nothing here.
    static const QList<WidgetDescription> catalogue = makeCatalogue();
    return catalogue;
}

const WidgetDescription &WidgetDescription::of(WidgetKind kind)
{
    // The kind's number is the row's index: Prayer is 2 and must stay the third row, so the enum
    // and the catalogue change order together.
    return all().at(int(kind));
}

std::optional<WidgetKind> WidgetDescription::kindNamed(QStringView name)
{
    for (const WidgetDescription &widget : all()) {
        if (name == widget.name)
            return widget.kind;
    }
    return std::nullopt;
}

bool WidgetDescription::readsSnapshot() const
{
    return kind == WidgetKind::NowPlaying || kind == WidgetKind::UpNext || kind == WidgetKind::Prayer;
}
