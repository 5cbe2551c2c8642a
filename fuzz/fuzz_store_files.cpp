// Feeds damaged table, memo and index files to the engine's readers. The
// first byte of the input chooses the file; the rest is its content, the
// other files being a small valid table.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "xbase/file_system.h"
#include "xbase/errors.h"
#include "xbase/table.h"
#include "xbase/table_maintenance.h"

using namespace quillop;

namespace {

// Files held in memory; locks always succeed.
class MemoryFileSystem final : public FileSystem {
public:
    // Files keyed by full path. Open handles hold the same shared string as the map, so writes
    // through a handle are visible in files, and Rename only moves the pointer.
    std::map<std::string, std::shared_ptr<std::string>> files;

    class MemoryFile final : public File {
    public:
        explicit MemoryFile(std::shared_ptr<std::string> d) : d_(std::move(d)) {}
        // Reads past the end are short, not errors. With 100 bytes, o=90 and n=20 give got=10; o
        // at or past 100 gives 0.
        Status ReadAt(uint64_t o, void* b, size_t n, size_t* got) override {
            *got = o >= d_->size() ? 0 : std::min<uint64_t>(n, d_->size() - o);
            if (*got) std::memcpy(b, d_->data() + o, *got);
            return Status::Ok();
        }
        Status WriteAt(uint64_t o, const void* d, size_t n) override {
            // Writes that would end past 64 MiB fail, so a damaged size field cannot make the
            // fuzzer allocate without bound.
            if (o + n > (64u << 20)) return Status::Error(xbase::kErrWrite, "too large");
            // Writing past the end first grows the file, filling the gap with zero bytes.
            if (d_->size() < o + n) d_->resize(o + n, '\0');
            std::memcpy(d_->data() + o, d, n);
            return Status::Ok();
        }
        Result<uint64_t> Size() override { return static_cast<uint64_t>(d_->size()); }
        // resize also grows the file, with zero bytes, when s is beyond the end.
        Status Truncate(uint64_t s) override {
            d_->resize(s);
            return Status::Ok();
        }
        Status Sync() override { return Status::Ok(); }
        bool TryLockShared() override { return true; }
        bool TryLockExclusive() override { return true; }
        bool TryLockWriter() override { return true; }

    private:
        std::shared_ptr<std::string> d_;
    };

    // A missing file is an error unless created. Creating over an existing file empties the same
    // shared string, so every handle already open on it sees it empty.
    Result<std::unique_ptr<File>> Open(const std::string& p, OpenMode m) override {
        auto it = files.find(p);
        if (it == files.end()) {
            if (m != OpenMode::kCreate) return Status::Error(xbase::kErrOpen, "missing " + p);
            it = files.emplace(p, std::make_shared<std::string>()).first;
        } else if (m == OpenMode::kCreate) {
            it->second->clear();
        }
        return std::unique_ptr<File>(new MemoryFile(it->second));
    }
    bool Exists(const std::string& p) override { return files.count(p) > 0; }
    // Every path counts as a directory, and List below ignores its argument and names every file
    // in the map by base name.
    bool IsDirectory(const std::string&) override { return true; }
    Status Remove(const std::string& p) override {
        files.erase(p);
        return Status::Ok();
    }
    Status Rename(const std::string& a, const std::string& b) override {
        auto it = files.find(a);
        if (it == files.end()) return Status::Error(xbase::kErrWrite, "missing " + a);
        files[b] = it->second;
        files.erase(a);
        return Status::Ok();
    }
    Status CreateDirectories(const std::string&) override { return Status::Ok(); }
    std::vector<std::string> List(const std::string&) override {
        std::vector<std::string> names;
        for (const auto& [path, data] : files) names.push_back(BaseName(path));
        return names;
    }
};

// The valid store captured once: the full path of each file mapped to its bytes. Each input starts
// from a copy of it.
std::map<std::string, std::string> valid_files;

// Four records with a character, a numeric, a logical and a memo field, plus two conditional tags.
// Memo lengths are 0, 30, 60 and 90, and Flag is true for records 0 and 2 only, so the Size tag
// covers those two.
void MakeValidStore() {
    MemoryFileSystem fs;
    const std::vector<xbase::FieldDef> fields = {
        {"Name", 'C', 12, 0}, {"Size", 'N', 9, 0}, {"Flag", 'L', 1, 0}, {"Notes", 'M', 10, 0}};
    xbase::Table::Create(fs, "/d/T.dbf", fields);
    xbase::Table t(&fs);
    t.Open("/d/T.dbf", xbase::Access::kExclusive);
    t.IndexTag("Name", "Lower(Name)+Str(RecNo(),7)", ".NOT. DELETED()");
    t.IndexTag("Size", "Str(Size,9)+Str(RecNo(),7)", "Flag");
    for (int i = 0; i < 4; ++i) {
        t.AppendBlank();
        t.ReplaceString(1, "name " + std::to_string(i));
        t.ReplaceLong(2, i * 10);
        t.ReplaceLogical(3, i % 2 == 0);
        t.ReplaceMemo(4, std::string(static_cast<size_t>(i * 30), 'm'));
        t.Commit();
    }
    t.Close();
    for (const auto& [path, data] : fs.files) valid_files[path] = *data;
}

// Touches each reader on a possibly damaged table: every order, every field and memo, a seek, a
// backward skip, the table check, a new tag on the first character field, and an append.
void Exercise(xbase::Table& t) {
    for (int order = 0; order <= t.TagCount(); ++order) {
        // Order 0 comes first, then each tag. The first order that cannot be set ends the loop.
        if (!t.SetOrder(order).ok()) break;
        int steps = 0;
        // At most 1000 steps per order, so a damaged index whose links form a cycle cannot hang
        // the fuzzer.
        for (Status s = t.GoTop(); s.ok() && !t.Eof() && steps < 1000; s = t.Skip(1), ++steps) {
            for (int f = 1; f <= t.FieldCount(); ++f) {
                (void)t.GetString(f);
                if (t.FieldAt(f).type == 'M') (void)t.GetMemo(f);
            }
        }
        if (order > 0) {
            (void)t.Seek("name");
            (void)t.Skip(-3);
        }
    }
    (void)CheckTable(t);
    if (t.FieldCount() > 0 && t.FieldAt(1).type == 'C') {
        (void)t.IndexTag("Fuzz", "Lower(" + t.FieldAt(1).name + ")+Str(RecNo(),7)", "");
    }
    (void)t.AppendBlank();
    (void)t.Commit();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MakeValidStore();
    // QUILLOP_FUZZ_SEEDS=DIR writes the three valid files there as seeds.
    if (const char* dir = std::getenv("QUILLOP_FUZZ_SEEDS")) {
        const char* names[] = {"/d/T.dbf", "/d/T.smt", "/d/T.nsx"};
        for (int i = 0; i < 3; ++i) {
            // The seed's first byte is i, and data[0] % 3 maps it back to the file it replaces.
            std::string seed(1, static_cast<char>(i));
            seed += valid_files[names[i]];
            if (FILE* f = std::fopen((std::string(dir) + "/seed" + std::to_string(i)).c_str(), "wb")) {
                std::fwrite(seed.data(), 1, seed.size(), f);
                std::fclose(f);
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // A fresh file system for every input, so no input sees another's writes.
    MemoryFileSystem fs;
    for (const auto& [path, content] : valid_files) {
        fs.files[path] = std::make_shared<std::string>(content);
    }
    static const char* kTargets[] = {"/d/T.dbf", "/d/T.smt", "/d/T.nsx"};
    // The chosen file is replaced by the rest of the input, and the other two keep their valid
    // bytes.
    fs.files[kTargets[data[0] % 3]] =
        std::make_shared<std::string>(reinterpret_cast<const char*>(data + 1), size - 1);
    xbase::Table t(&fs);
    // Only a table that opens is exercised. A failed open simply ends the input.
    if (t.Open("/d/T.dbf", xbase::Access::kShared).ok()) {
        Exercise(t);
        t.Close();
    }
    return 0;
}
