/*
 * Works out whether the followed state holds an image; false without a state.
 */
#include "ImageConverterBandModel.h"

void ImageConverterBandModel::recompute()
{
    const ImageConverterState *state = m_state.get();
    m_hasSource = state && !state->imageConverterSource().isNull();
}

#include "moc_ImageConverterBandModel.cpp"
