// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names as people type them: the form of a name that ignores case, accents and the
// blanks around it, so that "  creme brulee " finds "Crème Brûlée". It never
// depends on the locale, so a script finds the same foodstuff on every machine.

#include <string>
#include <string_view>

namespace provisio {

// The text without the blanks around it: space, tab, CR, LF, VT, FF and the
// no-break space U+00A0.
std::string_view TrimBlanks(std::string_view text);

// The folded form of a UTF-8 name:
// - blanks around it are dropped (TrimBlanks); blanks inside stay as they are;
// - ASCII letters become lower case;
// - the accented Latin letters of U+00C0..U+017F (Latin-1 Supplement and Latin
//   Extended-A) become their plain lower-case letters, and the ligatures and
//   special letters there their usual spelling (ß ss, æ ae, œ oe, ĳ ij, þ th);
// - combining accents (U+0300..U+036F) are dropped, so a decomposed "é" folds
//   as the composed one does;
// - every other character, and any byte that is not UTF-8, is kept as it is.
// Two names are the same to a person typing them when their folded forms are equal.
std::string FoldName(std::string_view name);

}  // namespace provisio
