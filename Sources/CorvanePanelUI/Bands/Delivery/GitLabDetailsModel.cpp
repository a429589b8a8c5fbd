/*
 * Refills the cached details content from the followed state and the chosen tab.
 */
#include "GitLabDetailsModel.h"

#include "GitLabDetailsLogic.h"

QStringList GitLabDetailsModel::tabs()
{
    return GitLabDetailsLogic::tabs();
}

void GitLabDetailsModel::recompute()
{
    m_content = GitLabDetailsLogic::content(m_state.get(), m_tab);
}

#include "moc_GitLabDetailsModel.cpp"
