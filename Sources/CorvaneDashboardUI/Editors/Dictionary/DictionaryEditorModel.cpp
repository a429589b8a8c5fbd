#include "DictionaryEditorModel.h"

#include "CorvaneDashboardUI/Editors/InformationEditorTexts.h"

void DictionaryEditorModel::setState(DictionaryState *state)
{
    if (follow(m_state.slot(), state))
        Q_EMIT stateChanged();
}

bool DictionaryEditorModel::installed() const
{
    const DictionaryState *dictionary = state();
    return dictionary && dictionary->dictionaryInfo().has_value();
}

QString DictionaryEditorModel::name() const
{
    return installed() ? state()->dictionaryInfo()->bookName : QString();
}

QString DictionaryEditorModel::forwardLabel() const
{
    return installed() ? state()->dictionaryInfo()->forwardLabel() : QString();
}

QString DictionaryEditorModel::reverseLabel() const
{
    return installed() ? state()->dictionaryInfo()->reverseLabel() : QString();
}

QString DictionaryEditorModel::entries() const
{
    const DictionaryState *dictionary = state();
    return dictionary ? InformationEditorTexts::dictionaryEntries(dictionary->dictionaryInfo()) : QString();
}

QString DictionaryEditorModel::folder() const
{
    const DictionaryState *dictionary = state();
    return dictionary && dictionary->dictionaryFolder() ? dictionary->dictionaryFolder()->toLocalFile() : QString();
}

QString DictionaryEditorModel::noEntry() const
{
    const DictionaryState *dictionary = state();
    if (!dictionary)
        return {};
    return InformationEditorTexts::noEntry(int(dictionary->dictionaryEntries().size()), dictionary->dictionaryQuery(),
                                           dictionary->dictionaryBuilding());
}

#include "moc_DictionaryEditorModel.cpp"
