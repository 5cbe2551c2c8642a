/*
 * Checks a compiled translation table's bytes before they are handed to Qt. IsSoundTranslationFile
 * checks the magic header, then walks the tagged blocks and keeps a pointer and size for the
 * context, hash, message and plural-rule blocks. It then validates each block found: the context
 * slots with SoundContexts, the rules with SoundNumerusRules, and the message each hash entry
 * points to with SoundMessage. All reads are bounded by the sizes recorded from the walk.
 */
#include "language/translation_file.h"

#include <cstdint>
#include <cstring>

namespace quillop::language {

namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum Block : unsigned char {
    kContexts = 0x2f, kHashes = 0x42, kMessages = 0x69, kNumerusRules = 0x88, kDependencies = 0x96,
};
enum Item : unsigned char {
    kEnd = 1, kTranslation = 3, kObsolete1 = 5, kSourceText = 6, kContext = 7, kComment = 8,
};

// Big-endian: bytes 00 00 01 02 give 258. The caller must have checked that four bytes remain.
uint32_t Read32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// One message from `at`: its items up to the end item, or up to an item
// the reader does not know (where it stops too).
bool SoundMessage(const unsigned char* block, size_t size, size_t at) {
    while (at < size) {
        // `at` is an offset inside the message block, and each item starts with one tag byte.
        const unsigned char item = block[at++];
        switch (item) {
            case kEnd:
                return true;
            case kObsolete1:
                // Subtraction is used because `at` never exceeds `size`, so `at + 4` cannot
                // overflow. This item carries four bytes and no length.
                if (size - at < 4) return false;
                at += 4;
                break;
            case kTranslation:
            case kSourceText:
            case kContext:
            case kComment: {
                if (size - at < 4) return false;
                const uint32_t length = Read32(block + at);
                at += 4;
                // An odd translation length is read as no translation.
                if (item == kTranslation && (length & 1) != 0) return true;
                // The text must fit in what remains: with size 20 and `at` 10, a length of 11 is
                // refused.
                if (length > size - at) return false;
                at += length;
                break;
            }
            default:
                // An unknown item ends the message without being read further, so it counts as
                // sound.
                return true;
        }
    }
    return true;  // the reader stops at the end of the block
}

bool SoundContexts(const unsigned char* block, size_t size) {
    if (size < 2) return false;
    const uint32_t slots = Read16(block);
    // The slot table is a two-byte count and then two bytes per slot, so 3 slots need 8 bytes and
    // the names start at offset 8.
    if (slots == 0 || 2 + size_t{slots} * 2 > size) return false;
    const size_t names = 2 + size_t{slots} * 2;
    for (uint32_t g = 0; g < slots; ++g) {
        const uint16_t offset = Read16(block + 2 + size_t{g} * 2);
        // A zero offset is an empty slot with no names to check.
        if (offset == 0) continue;
        // The names of the slot, each a length byte and its bytes, up to a
        // zero length.
        for (size_t at = names + size_t{offset} * 2;;) {
            // Running off the block before a zero length means the list has no end inside the
            // block.
            if (at >= size) return false;
            const unsigned char length = block[at++];
            if (length == 0) break;
            if (length > size - at) return false;
            at += length;
        }
    }
    return true;
}

bool SoundNumerusRules(const unsigned char* rules, size_t size) {
    constexpr unsigned char kOpMask = 0x07, kEq = 1, kLt = 2, kLeq = 3, kBetween = 4;
    constexpr unsigned char kAnd = 0xfd, kOr = 0xfe, kNewRule = 0xff;
    if (size == 0) return true;
    size_t at = 0;
    for (;;) {
        const unsigned char opcode = rules[at];
        if ((opcode & 0x80) != 0) return false;
        const unsigned char op = opcode & kOpMask;
        if (op != kEq && op != kLt && op != kLeq && op != kBetween) return false;
        const size_t operands = op == kBetween ? 2 : 1;
        // Between takes two operand bytes: with size 2 at offset 0, only 1 byte remains, so it is
        // refused.
        if (size - at - 1 < operands) return false;
        at += 1 + operands;
        if (at == size) return true;
        const unsigned char join = rules[at];
        if (join != kAnd && join != kOr && join != kNewRule) return false;
        // A join as the last byte would leave no operation after it.
        if (++at == size) return false;
    }
}

}  // namespace

bool IsSoundTranslationFile(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0) return false;
    const unsigned char *contexts = nullptr, *hashes = nullptr, *messages = nullptr, *rules = nullptr;
    size_t contexts_size = 0, hashes_size = 0, messages_size = 0, rules_size = 0;
    // A block header takes 5 bytes, so the loop needs at least one byte beyond it. A tail of 5
    // bytes or fewer is not looked at.
    for (size_t at = sizeof kMagic; size - at > 5;) {
        const unsigned char tag = data[at];
        const uint32_t length = Read32(data + at + 1);
        at += 5;
        if (tag == 0 || length == 0) break;  // where the reader stops
        // Each block must lie wholly inside the file.
        if (length > size - at) return false;
        const unsigned char* block = data + at;
        switch (tag) {
            // A later block with the same tag replaces the earlier one, and only the last is
            // checked.
            case kContexts: contexts = block, contexts_size = length; break;
            case kHashes: hashes = block, hashes_size = length; break;
            case kMessages: messages = block, messages_size = length; break;
            case kNumerusRules: rules = block, rules_size = length; break;
            case kDependencies: return false;
            // Blocks with other tags are skipped unread.
            default: break;
        }
        at += length;
    }
    if (contexts != nullptr && !SoundContexts(contexts, contexts_size)) return false;
    if (rules != nullptr && !SoundNumerusRules(rules, rules_size)) return false;
    if (hashes != nullptr) {
        // The hash block is a list of 8-byte entries, so any other size, or hashes without a
        // message block to point into, is refused.
        if (hashes_size % 8 != 0 || messages == nullptr) return false;
        for (size_t e = 0; e < hashes_size; e += 8) {
            // The second four bytes of an entry are the message's offset within the message block.
            const uint32_t offset = Read32(hashes + e + 4);
            if (offset >= messages_size || !SoundMessage(messages, messages_size, offset)) return false;
        }
    }
    return true;
}

}  // namespace quillop::language
