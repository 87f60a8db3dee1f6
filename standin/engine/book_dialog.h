// The user's side of the book and sheet dialog.
#pragma once

#include <span>

#include "host/form.h"
#include "standin/engine/run.h"

namespace standin {

/// Runs the action, and types the rows into the dialog that it shows. Raises UsageError when one of them has no place there.
void TypeIntoBookDialog(const TAction& action, std::span<const BookRow> rows);

}  // namespace standin
