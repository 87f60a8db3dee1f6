#include "tests/support/books.h"
