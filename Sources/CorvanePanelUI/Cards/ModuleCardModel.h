#pragma once

#include "CorvaneModels/Modules/Module.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// How a deck cell presents its module, from the module's row of the card table: the way it
/// is dressed, and whether it is one of the two modules whose card the deck shares state with.
class ModuleCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Module::ID module READ module WRITE setModule NOTIFY changed FINAL)
    Q_PROPERTY(Way way READ way NOTIFY changed FINAL)
    /// The camera's card, whose expansion and preview the deck shares.
    Q_PROPERTY(bool camera READ camera NOTIFY changed FINAL)
    /// The Quran's card, which the open reader stands in for.
    Q_PROPERTY(bool quran READ quran NOTIFY changed FINAL)

public:
    /// The card table's ways; a number that is no module is empty.
    enum Way { Chrome, Tap, Button, Face, Bare, Empty };
    Q_ENUM(Way)

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] Module::ID module() const { return m_module; }
    void setModule(Module::ID module);

    [[nodiscard]] Way way() const { return m_way; }
    [[nodiscard]] bool camera() const { return m_camera; }
    [[nodiscard]] bool quran() const { return m_quran; }

protected:
    void recompute() override;

private:
    Module::ID m_module = Module::ID::None;
    Way m_way = Empty;
    bool m_camera = false;
    bool m_quran = false;
};
