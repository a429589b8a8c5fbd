#pragma once

/// Book search for the reading shelf.
/// The model owns one for the whole run; what it offers comes with its feature.
class BookService
{
public:
    virtual ~BookService() = default;

protected:
    BookService() = default;
    BookService(const BookService &) = default;
    BookService &operator=(const BookService &) = default;
};
