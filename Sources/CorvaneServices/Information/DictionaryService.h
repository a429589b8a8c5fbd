#pragma once

/// The offline dictionary: loading and look-ups.
/// The model owns one for the whole run; what it offers comes with its feature.
class DictionaryService
{
public:
    virtual ~DictionaryService() = default;

protected:
    DictionaryService() = default;
    DictionaryService(const DictionaryService &) = default;
    DictionaryService &operator=(const DictionaryService &) = default;
};
