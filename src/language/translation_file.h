// A check of a compiled translation table (".qm") before Qt reads it. Qt's
// reader trusts the lengths and offsets inside the file: a damaged table
// from outside the program (the data folder's Languages folder) could make
// a lookup read far outside it. The check walks every part a lookup can
// reach, as Qt's reader walks it, and refuses the table when anything
// points outside its block:
// - the header (16 bytes of magic), then blocks of a tag byte and a 32-bit
//   big-endian length, each inside the file;
// - the hash block: 8-byte entries (hash, offset), each offset inside the
//   message block, where the message's items (a tag, and for texts a
//   32-bit length and the bytes) end inside it;
// - the context block: a table size above zero, its slots inside the
//   block, and the length-prefixed names each slot leads to;
// - the plural rules, as Qt's own rule check reads them;
// - no dependency block: Qt would load further files it names.
#pragma once

#include <string_view>

namespace quillop::language {

bool IsSoundTranslationFile(std::string_view bytes);

}  // namespace quillop::language
