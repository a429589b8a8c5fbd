/*
 * Refreshes the cached picker content from the delivery state being followed.
 */
#include "GitLabProjectPickerModel.h"

#include "GitLabProjectPickerLogic.h"

void GitLabProjectPickerModel::recompute()
{
    m_content = GitLabProjectPickerLogic::content(m_state.get());
}

#include "moc_GitLabProjectPickerModel.cpp"
