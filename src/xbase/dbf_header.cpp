/*
 * Reads, checks and builds the byte layout of a table file. It provides little-endian number
 * helpers, checks on the fields of a new table, the header of a new empty table, and the parse of
 * an existing header into a Layout with each field's offset. It also counts the records the file
 * really holds and decodes a memo field's block number. ValidateFields is expected to run before
 * NewHeader, which does not check its input. ReadLayout supplies the header_size, record_size and
 * count that RecordsOnDisk takes.
 */
#include "xbase/dbf_header.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "base/text.h"
#include "base/translate.h"
#include "xbase/errors.h"

namespace quillop::xbase::dbf {

// Little-endian: Put16(p, 0x1234) stores 0x34 then 0x12, and bits above the 16 or 32 written are
// dropped.
void Put16(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
// Get16 and Get32 undo Put16 and Put32, putting the low byte first.
uint32_t Get16(const unsigned char* p) { return uint32_t{p[0]} | (uint32_t{p[1]} << 8); }
uint32_t Get32(const unsigned char* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// The dot is searched for only in the base name, so a dot in a directory, as in a.b/c, is left
// alone and gives a.b/c.smt. A name without a dot just gets `ext` added.
std::string ReplaceExtension(const std::string& path, const std::string& ext) {
    std::string base = BaseName(path);
    auto dot = base.rfind('.');
    if (dot != std::string::npos) base.resize(dot);
    return JoinPath(DirName(path), base + ext);
}

namespace {

bool ValidFieldType(char t) { return t == 'C' || t == 'N' || t == 'M' || t == 'L'; }

}  // namespace

Status ValidateFields(const std::vector<FieldDef>& fields) {
    if (fields.empty() || fields.size() > kMaxFields) {
        return Status::Error(kErrBadDefinition, "a table needs 1 to 255 fields");
    }
    // Starts at 1 for the deletion mark in front of every record.
    uint32_t size = 1;
    for (const FieldDef& f : fields) {
        // Decimals need room for the point and at least one digit before it: width 5 takes up to 3
        // decimals, and 4 is refused because 4 >= 5 - 1.
        if (f.name.empty() || f.name.size() > 10 || !ValidFieldType(f.type) || f.width < 1 ||
            f.width > 254 || f.decimals < 0 || (f.decimals > 0 && f.decimals >= f.width - 1)) {
            return Status::Error(kErrBadDefinition, "bad field definition " + f.name);
        }
        if (f.type == 'M' && f.width != kMemoWidth) {
            return Status::Error(kErrBadDefinition, "a memo field is 10 bytes wide");
        }
        if (f.type == 'L' && f.width != 1) {
            return Status::Error(kErrBadDefinition, "a logical field is 1 byte wide");
        }
        size += static_cast<uint32_t>(f.width);
    }
    // NewHeader stores the record size in 16 bits, which is where the 65,535 limit comes from.
    if (size > 65535) return Status::Error(kErrBadDefinition, "record too long");
    return Status::Ok();
}

uint32_t RecordsOnDisk(File& file, uint64_t size, uint32_t header_size, uint32_t record_size,
                       uint32_t header_count) {
    // Only whole records count, so a trailing end-of-file byte or a partial record is ignored:
    // header 97, record 50 and a file of 698 bytes give (698 - 97) / 50 = 12.
    uint64_t whole = size < header_size ? 0 : (size - header_size) / record_size;
    if (whole > UINT32_MAX - 1) whole = UINT32_MAX - 1;
    // A header count at or above what the file holds means the file was cut short, and the whole
    // records present are returned.
    if (header_count >= whole) return static_cast<uint32_t>(whole);
    // Every record past the header's count must begin with a deletion mark.
    uint32_t count = header_count;
    char mark = 0;
    size_t got = 0;
    // The scan stops at the first record whose first byte cannot be read or is not ' ' or '*'. A
    // count of 10 with records 11 and 12 marked ' ' and '*' therefore gives 12.
    while (count < whole &&
           file.ReadAt(header_size + uint64_t{count} * record_size, &mark, 1, &got).ok() &&
           got == 1 && (mark == ' ' || mark == '*')) {
        ++count;
    }
    return count;
}

uint32_t MemoBlockAt(const std::string& record, size_t offset) {
    bool ok = false;
    double v = ParseNumber(std::string_view(record).substr(offset, kMemoWidth), &ok);
    // Only positive values below 4294967295 are taken; blank, non-numeric, zero, negative or
    // larger text gives 0.
    return ok && v > 0 && v < 4294967295.0 ? static_cast<uint32_t>(v) : 0;
}

std::vector<unsigned char> NewHeader(const std::vector<FieldDef>& fields) {
    const bool has_memo = std::any_of(fields.begin(), fields.end(),
                                      [](const FieldDef& f) { return f.type == 'M'; });
    // A 32-byte header, 32 bytes per field and 1 byte for the 0x0D terminator: two fields give 97.
    uint32_t header_size = 32 + 32 * static_cast<uint32_t>(fields.size()) + 1;
    uint32_t record_size = 1;
    for (const FieldDef& f : fields) record_size += static_cast<uint32_t>(f.width);

    // The buffer is one byte longer than the header to hold the end-of-file byte. It starts
    // zero-filled, so short names end in zeros and unused descriptor bytes stay 0.
    std::vector<unsigned char> header(header_size + 1, 0);
    header[0] = has_memo ? kVersionMemo : kVersionNoMemo;
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    // tm_year counts years since 1900 and is kept to one byte.
    header[1] = static_cast<unsigned char>(tm.tm_year % 256);
    header[2] = static_cast<unsigned char>(tm.tm_mon + 1);
    header[3] = static_cast<unsigned char>(tm.tm_mday);
    // A new table holds no records.
    Put32(&header[4], 0);
    Put16(&header[8], header_size);
    Put16(&header[10], record_size);
    for (size_t i = 0; i < fields.size(); ++i) {
        unsigned char* d = &header[32 + 32 * i];
        // ValidateFields limits names to 10 bytes, so the name area keeps at least one zero byte
        // after the name.
        std::memcpy(d, fields[i].name.data(), fields[i].name.size());
        d[11] = static_cast<unsigned char>(fields[i].type);
        d[16] = static_cast<unsigned char>(fields[i].width);
        d[17] = static_cast<unsigned char>(fields[i].decimals);
    }
    header[header_size - 1] = 0x0D;
    header[header_size] = kEndOfFile;
    return header;
}

Result<Layout> ReadLayout(File& file, uint64_t size, const std::string& path) {
    auto bad = [&](const std::string& why) { return Status::Error(kErrBadHeader, path + ": " + why); };  // why: translated
    unsigned char head[32];
    size_t got = 0;
    Status s = file.ReadAt(0, head, sizeof head, &got);
    if (!s.ok()) return s;
    if (got != sizeof head) return bad(translate("Engine", "too short for a table"));
    Layout l;
    l.version = head[0];
    if (l.version != kVersionMemo && l.version != kVersionNoMemo) return bad(translate("Engine", "not a table of this program"));
    l.count = Get32(head + 4);
    l.header_size = Get16(head + 8);
    l.record_size = Get16(head + 10);
    // At least 65 bytes means at least one field, 33 plus a multiple of 32 means one descriptor
    // per field plus the terminator, and the header cannot be larger than the file.
    if (l.header_size < 65 || (l.header_size - 33) % 32 != 0 || l.header_size > size) {
        return bad(translate("Engine", "bad header size"));
    }
    const uint32_t nfields = (l.header_size - 33) / 32;
    // Everything after the 32-byte header: the descriptors and the closing 0x0D, which must be the
    // very last byte.
    std::vector<unsigned char> desc(l.header_size - 32);
    s = file.ReadAt(32, desc.data(), desc.size(), &got);
    if (!s.ok()) return s;
    if (got != desc.size() || desc.back() != 0x0D) return bad(translate("Engine", "bad field list"));
    uint32_t offset = 1;
    for (uint32_t i = 0; i < nfields; ++i) {
        const unsigned char* d = &desc[32 * i];
        FieldDef f;
        size_t len = 0;
        while (len < 11 && d[len] != 0) ++len;
        f.name.assign(reinterpret_cast<const char*>(d), len);
        f.type = static_cast<char>(d[11]);
        f.width = d[16];
        f.decimals = d[17];
        if (f.name.empty() || !ValidFieldType(f.type) || f.width == 0 ||
            (f.type == 'M' && f.width != kMemoWidth)) {
            return bad(Text(translate("Engine", "bad field %1"), i + 1));
        }
        l.has_memo = l.has_memo || f.type == 'M';
        // Offsets start at 1, past the deletion mark: fields of widths 10 and 5 get offsets 1 and
        // 11, and the header's record size must then be 16.
        l.offsets.push_back(offset);
        offset += static_cast<uint32_t>(f.width);
        l.fields.push_back(std::move(f));
    }
    if (offset != l.record_size) return bad(translate("Engine", "record size does not match the fields"));
    return l;
}

}  // namespace quillop::xbase::dbf
