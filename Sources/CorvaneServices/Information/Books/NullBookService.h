#pragma once

#include "BookService.h"

/// Stands in for the book search where no request may leave (the model's tests): it finds nothing.
class NullBookService final : public BookService
{
public:
    QCoro::Task<QList<BookResult>> search(QString) override { co_return QList<BookResult>(); }
};
