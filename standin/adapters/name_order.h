// The order of names in the product's language, for the datasets of the process.
#pragma once

namespace standin {

/// Makes every sorted dataset order texts as a Brazilian dictionary does: letters with accents beside the same letters without
/// them, case told apart only between texts otherwise alike. The same on every engine, since the datasets do it, not the SQL.
/// Idempotent; a machine without the language's rules keeps the order of the bytes.
void UsePortugueseOrder();

}  // namespace standin
