/*
 * Anchors the interface's virtual destructor in one translation unit.
 */
#include "UpdateNoticeSource.h"

UpdateNoticeSource::~UpdateNoticeSource() = default;
