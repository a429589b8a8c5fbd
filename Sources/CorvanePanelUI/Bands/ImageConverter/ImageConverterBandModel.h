#pragma once

#include "CorvaneFeatures/ImageConverter/ImageConverterState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The image converter band's view model, following the converter's state: whether an image
/// is loaded, which QML cannot tell of the state's image itself.
class ImageConverterBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageConverterState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] ImageConverterState *state() const { return m_state.get(); }
    void setState(ImageConverterState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] bool hasSource() const { return m_hasSource; }

protected:
    void recompute() override;

private:
    FollowedInput<ImageConverterState> m_state;
    bool m_hasSource = false;
};
