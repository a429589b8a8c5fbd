#pragma once

#include "BookService.h"

/// Stands in for the book search until the real one is built: it does nothing.
class NullBookService final : public BookService
{
};
