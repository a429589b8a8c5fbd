#include "NotchShoulderView.h"

NotchShoulderView::NotchShoulderView(bool isLeft, QQuickItem *parent)
    : QQuickItem(parent)
    , m_isLeft(isLeft)
{
}

void NotchShoulderView::updateBeam()
{
    emit beamUpdated();
}
