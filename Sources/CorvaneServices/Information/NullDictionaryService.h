#pragma once

#include "DictionaryService.h"

/// Stands in for the dictionary until the real one is built: it does nothing.
class NullDictionaryService final : public DictionaryService
{
};
