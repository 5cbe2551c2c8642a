// The store benchmark: MAIN tables of realistic records, built and used by
// Quillop's engine and, side by side in the same run, by SQLite on a table
// with the same columns and indexes. Each engine runs in a child process of
// its own so that its peak memory is its own.
//
//   store_bench [records...]      (default: 100000 1000000)
//
// Prints every figure and the ratio Quillop/SQLite (below 1: Quillop is
// faster or smaller).
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "store/store_tables.h"
#include "base/text.h"

using namespace quillop;
using Clock = std::chrono::steady_clock;

namespace {

// One generated record: the text of the columns the benchmark fills, plus the next-verification
// value. Both engines receive the same vector, so they store identical data.
struct Element {
    std::string name, url, path, childs, is_file, sv;
    double next = 0;
};

// A tree of agents, folders and addresses with plausible names and
// addresses; every folder holds about a hundred elements.
std::vector<Element> MakeElements(size_t n, std::vector<std::string>* folders) {
    // The fixed seed 42 makes every run, and every child process of one run, see the same records
    // for a given n.
    std::mt19937_64 rng(42);
    // code() yields three random lowercase letters, such as "kqb". It becomes a folder's
    // ChildsPath, and its children's Path is the parent's path followed by these three letters.
    auto code = [&]() {
        std::string c(3, 'a');
        for (char& ch : c) ch = static_cast<char>('a' + rng() % 26);
        return c;
    };
    const char* words[] = {"news", "blog", "archive", "product", "item", "article", "report",
                           "release", "forum", "topic", "page", "gallery", "docs", "guide"};
    std::vector<Element> out;
    out.reserve(n);
    std::vector<std::string> open_folders;  // Path+ChildsPath of folders
    for (size_t i = 0; i < n; ++i) {
        Element e;
        // The first ten records are always root folders (agents). Each later record has a 1 in 100
        // chance of being a folder. Since every record picks one parent among the open folders,
        // each folder gets about a hundred records.
        bool folder = i < 10 || rng() % 100 == 0;
        // The parent is drawn uniformly among the folders opened so far. It stays empty until the
        // first folder exists.
        std::string parent = open_folders.empty() ? "" : open_folders[rng() % open_folders.size()];
        if (i < 10) parent = "";  // agents
        e.path = parent;
        // Folders get "F" and every other record gets "T". The SQLite index i_name and the ORDER
        // BY in UseSqlite sort on this column.
        e.is_file = folder ? "F" : "T";
        const char* w = words[rng() % 14];
        e.name = std::string(w) + " " + std::to_string(rng() % 100000) + " of " +
                 words[rng() % 14];
        // i % 997 spreads the records over 997 host numbers per word.
        std::string host = "www." + std::string(words[rng() % 14]) + std::to_string(i % 997) +
                           ".example.com";
        // Folders have no URL. Other URLs embed i between slashes, so no two records share a URL,
        // and a lookup of a drawn record's URL should find exactly that record.
        e.url = folder ? "" : "http://" + host + "/" + w + "/" + std::to_string(i) + "/" +
                                  words[rng() % 14] + ".html?id=" + std::to_string(rng() % 1000000);
        e.sv = std::string(8, 'a');
        for (char& ch : e.sv) ch = static_cast<char>('a' + rng() % 26);
        // Folders get 99999. Other records get a value from 46000.00 to 46999.99 in steps of 0.01.
        e.next = folder ? 99999 : 46000 + static_cast<double>(rng() % 100000) / 100.0;
        // A folder opens for children only while its parent's path is under 87 characters. Adding
        // three letters keeps every child path at most 89 characters, so UseQuillop's padding to
        // 90 never underflows. Deeper folders remain in the output but take no children.
        if (folder && parent.size() < 87) {
            e.childs = code();
            open_folders.push_back(parent + e.childs);
        }
        out.push_back(std::move(e));
    }
    *folders = open_folders;
    return out;
}

// Elapsed seconds since `since`, measured on the steady clock so wall-clock adjustments do not
// affect the figure.
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Peak resident size of the calling process so far. It is read as kilobytes, as the division by
// 1024 in InChild assumes.
long PeakKb() {
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

using Figures = std::map<std::string, double>;

// Builds the Quillop MAIN table in dir in three timed phases, stored under the same figure names
// RunSqlite uses. First it creates an empty Main.dbf with the MAIN field layout. Then it appends
// every record with one Commit each. Finally it builds all MAIN tags in one pass after the data.
void RunQuillop(const std::string& dir, const std::vector<Element>& elements,
                const std::vector<std::string>& folders, Figures& f) {
    store::StoreContext ctx;
    ctx.data_dir = dir;
    std::string path = JoinPath(dir, "Main.dbf");
    // The table file must exist before FerrixTable opens it. main clears the directory before each
    // size, so this always creates a fresh file.
    xbase::Table::Create(*DefaultFileSystem(), path, store::TableFields(store::TableKind::kMain));
    {
        store::FerrixTable t;
        // The build holds the table exclusively. UseQuillop later reopens it shared, in another
        // process.
        t.Open(path, xbase::Access::kExclusive);
        auto start = Clock::now();
        for (const Element& e : elements) {
            t.AppendBlank();
            t.ReplaceString(store::fld::kName, e.name);
            t.ReplaceString(store::fld::kURL, e.url);
            t.ReplaceDouble(store::fld::kDNextVerif, e.next);
            t.ReplaceString(store::fld::kPath, e.path);
            t.ReplaceString(store::fld::kChildsPath, e.childs);
            t.ReplaceString(store::fld::kIsFile, e.is_file);
            t.ReplaceString(store::fld::kActive, "T");
            t.ReplaceString(store::fld::kSvFileName, e.sv);
            t.ReplaceString(store::fld::kFrequency, "A");
            t.Commit();
        }
        f["append s"] = Seconds(start);
        start = Clock::now();
        // Tags are built only after every append, so "append s" measures data writing alone and
        // "build tags s" measures index creation alone.
        std::vector<xbase::TagSpec> specs;
        for (const auto& tag : store::TableTags(store::TableKind::kMain)) {
            specs.push_back({tag.name, tag.key, tag.condition});
        }
        t.IndexTags(specs);
        f["build tags s"] = Seconds(start);
        start = Clock::now();
        // Close is timed on its own and reported as "close s", just as sqlite3_close is for
        // SQLite.
        t.Close();
        f["close s"] = Seconds(start);
    }
    std::error_code ec;
    // The table file plus its Main.nsx index file, in decimal megabytes (1e6 bytes).
    f["files MB"] = static_cast<double>(std::filesystem::file_size(path, ec) +
                                        std::filesystem::file_size(JoinPath(dir, "Main.nsx"), ec)) / 1e6;
}

// Opening and using the store, in a process of its own (as a program that
// starts does).
void UseQuillop(const std::string& dir, const std::vector<Element>& elements,
                const std::vector<std::string>& folders, Figures& f) {
    std::string path = JoinPath(dir, "Main.dbf");
    store::FerrixTable t;
    auto start = Clock::now();
    // Only the open itself is timed, which for Quillop includes loading the index. The check below
    // reports on stderr when the index did not load.
    t.Open(path, xbase::Access::kShared);
    f["open s"] = Seconds(start);
    if (t.index_state() != xbase::IndexState::kLoaded) std::fprintf(stderr, "index not loaded!\n");

    // Seed 7, as in UseSqlite, so both engines look up the same records and walk the same folders
    // in the same order.
    std::mt19937 rng(7);
    const size_t lookups = 200000;
    size_t found = 0;
    start = Clock::now();
    for (size_t i = 0; i < lookups; ++i) {
        const Element& e = elements[rng() % elements.size()];
        // Folders have no URL and are skipped. They still count among the 200000 lookups the rate
        // is divided by, as they do in UseSqlite.
        if (e.url.empty()) continue;
        found += t.FindURL(e.url) ? 1 : 0;
    }
    f["FindURL per s"] = lookups / Seconds(start);
    f["found"] = static_cast<double>(found);

    start = Clock::now();
    size_t walked = 0;
    // In Path order, all children of a folder are contiguous, so one Seek followed by Skips walks
    // them.
    t.SetOrder(store::tag::kPath);
    for (size_t i = 0; i < 2000; ++i) {
        const std::string& p = folders[rng() % folders.size()];
        // The key is padded with spaces to the 90-character width of the Path key. For example,
        // "abcxyz" becomes "abcxyz" followed by 84 spaces. The same padded key is compared with
        // GetString below.
        std::string key = p + std::string(90 - p.size(), ' ');
        // When the seek does not find the key, the folder is skipped and adds no children.
        if (!*t.Seek(key)) continue;
        // The walk continues while the Path field still equals this folder's key. The first record
        // of another folder, or the end of the file, stops it.
        while (!t.Eof() && t.GetString(store::fld::kPath) == key) {
            ++walked;
            t.Skip(1);
        }
    }
    // Children visited per second, over all 2000 walks together.
    f["children walked per s"] = walked / Seconds(start);
    f["index MB"] = static_cast<double>(t.IndexMemoryBytes()) / 1e6;
    t.Close();
}

// Any result other than OK, DONE or ROW prints `what` with the connection's last error and ends
// the process. Because it runs inside InChild, only that child process exits.
void Check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite %s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// Builds the same records in SQLite under the same figure names as RunQuillop. It declares every
// MAIN column but binds only those the benchmark fills. It inserts in transactions of 1000 rows,
// then creates seven indexes and times each phase.
void RunSqlite(const std::string& dir, const std::vector<Element>& elements,
               const std::vector<std::string>& folders, Figures& f) {
    std::string path = JoinPath(dir, "main.sqlite");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Durability like Quillop's: written at once, flushed at the end.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;", nullptr, nullptr,
                 nullptr);
    Check(db, sqlite3_exec(db,
                           "CREATE TABLE main(Name TEXT, URL TEXT, DLastModif REAL, "
                           "DDwnLoaded REAL, DBfrLstMod REAL, DVerified REAL, DBVerified REAL, "
                           "DNextVerif REAL, Size INTEGER, BeforeSize INTEGER, Etag TEXT, "
                           "ContType TEXT, StatNumber INTEGER, Status TEXT, SvFileName TEXT, "
                           "Active TEXT, Versions INTEGER, Frequency TEXT, Path TEXT, URL2 TEXT, "
                           "ReLocation TEXT, Messages TEXT, Notes TEXT, ChildsPath TEXT, "
                           "IsFile TEXT, DnLdDepth INTEGER, DnLdStart TEXT, Deleted INTEGER)",
                           nullptr, nullptr, nullptr),
          "create");
    sqlite3_stmt* ins = nullptr;
    // Active, Frequency and Deleted are fixed in the SQL: "T" and "A" as RunQuillop writes, and
    // Deleted=0, so rows fall inside the partial indexes' WHERE Deleted=0.
    sqlite3_prepare_v2(db,
                       "INSERT INTO main(Name,URL,DNextVerif,Path,ChildsPath,IsFile,Active,"
                       "SvFileName,Frequency,Deleted) VALUES(?,?,?,?,?,?,'T',?,'A',0)",
                       -1, &ins, nullptr);
    auto start = Clock::now();
    size_t i = 0;
    for (const Element& e : elements) {
        if (i % 1000 == 0) sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // SQLITE_STATIC is valid because the strings live in elements, which outlives each step.
        sqlite3_bind_text(ins, 1, e.name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 2, e.url.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(ins, 3, e.next);
        sqlite3_bind_text(ins, 4, e.path.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 5, e.childs.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 6, e.is_file.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 7, e.sv.c_str(), -1, SQLITE_STATIC);
        Check(db, sqlite3_step(ins), "insert");
        // Reset lets the same prepared statement step again. The next loop round overwrites every
        // binding.
        sqlite3_reset(ins);
        if (++i % 1000 == 0) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (i % 1000 != 0) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(ins);
    f["append s"] = Seconds(start);
    start = Clock::now();
    // Expression and partial indexes are used only when a query repeats the same expression and
    // condition. This is why UseSqlite writes lower(URL) and Deleted=0 exactly as these indexes
    // do.
    const char* indexes[] = {
        "CREATE INDEX i_active ON main(Active)",
        "CREATE INDEX i_next ON main(DNextVerif) WHERE Deleted=0",
        "CREATE INDEX i_url ON main(lower(URL)) WHERE Deleted=0",
        "CREATE INDEX i_sv ON main(SvFileName)",
        "CREATE INDEX i_agent ON main(substr(Path,1,3))",
        "CREATE INDEX i_name ON main(IsFile, lower(Name)) WHERE Deleted=0",
        "CREATE INDEX i_path ON main(Path, IsFile, lower(Name)) WHERE Deleted=0",
    };
    for (const char* sql : indexes) Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
    f["build tags s"] = Seconds(start);
    start = Clock::now();
    sqlite3_close(db);
    f["close s"] = Seconds(start);
    std::error_code ec;
    // Only main.sqlite is measured.
    f["files MB"] = static_cast<double>(std::filesystem::file_size(path, ec)) / 1e6;
}

void UseSqlite(const std::string& dir, const std::vector<Element>& elements,
               const std::vector<std::string>& folders, Figures& f) {
    // Opens the database and forces a schema read through sqlite_master inside the timed open,
    // because sqlite3_open alone defers reading the schema.
    std::string path = JoinPath(dir, "main.sqlite");
    sqlite3* db = nullptr;
    auto start = Clock::now();
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    f["open s"] = Seconds(start);

    sqlite3_stmt* find = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM main WHERE lower(URL)=lower(?) AND Deleted=0", -1,
                       &find, nullptr);
    std::mt19937 rng(7);
    const size_t lookups = 200000;
    size_t found = 0;
    start = Clock::now();
    for (size_t k = 0; k < lookups; ++k) {
        const Element& e = elements[rng() % elements.size()];
        if (e.url.empty()) continue;
        sqlite3_bind_text(find, 1, e.url.c_str(), -1, SQLITE_STATIC);
        // One step suffices: a record counts as found when at least one row matches.
        if (sqlite3_step(find) == SQLITE_ROW) ++found;
        sqlite3_reset(find);
    }
    sqlite3_finalize(find);
    f["FindURL per s"] = lookups / Seconds(start);
    f["found"] = static_cast<double>(found);

    sqlite3_stmt* kids = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid, Name FROM main WHERE Path=? AND Deleted=0 "
                       "ORDER BY IsFile, lower(Name)",
                       -1, &kids, nullptr);
    size_t walked = 0;
    start = Clock::now();
    for (size_t k = 0; k < 2000; ++k) {
        const std::string& p = folders[rng() % folders.size()];
        // Each folder's rows are stepped to the end, in the statement's IsFile, lower(Name) order,
        // and every row counts as one child walked.
        sqlite3_bind_text(kids, 1, p.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(kids) == SQLITE_ROW) ++walked;
        sqlite3_reset(kids);
    }
    sqlite3_finalize(kids);
    f["children walked per s"] = walked / Seconds(start);
    sqlite3_close(db);
}

// Runs `fn` in a child process; answers its figures with its peak memory.
template <typename Fn>
Figures InChild(Fn fn) {
    // The pipe carries the child's figures to the parent as text.
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    // fork gives the child the generated records without rebuilding them. Its memory peak
    // therefore starts from the parent's.
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Figures f;
        // The generated records are shared data; the engine's own memory is
        // what its work adds to the peak.
        long before = PeakKb();
        fn(f);
        // Difference between the peak before and after fn, in megabytes.
        f["peak MB"] = (PeakKb() - before) / 1024.0;
        std::string text;
        // Serialized as key=value lines. std::to_string writes six decimals, and atof reads them
        // back in the parent.
        for (const auto& [k, v] : f) text += k + "=" + std::to_string(v) + "\n";
        if (write(fds[1], text.data(), text.size()) < 0) _exit(1);
        // _exit ends the child without running the exit handlers or flushing the stdio buffers it
        // inherited from the parent.
        _exit(0);
    }
    // The parent closes its own write end. Otherwise read below would never see end of file after
    // the child exits.
    close(fds[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Reaps the child after all its output has been read.
    waitpid(pid, &status, 0);
    Figures f;
    size_t pos = 0;
    // Each line is split at its first '='. Keys contain spaces but no '=', so the split is
    // unambiguous.
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        std::string line = text.substr(pos, eol - pos);
        size_t eq = line.find('=');
        f[line.substr(0, eq)] = std::atof(line.substr(eq + 1).c_str());
        pos = eol + 1;
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<size_t> sizes;
    // Any argument that is not a flag is read as a decimal record count, and main benchmarks each
    // count in turn.
    bool only_quillop = false;  // --quillop: leave SQLite out (for profiling)
    bool keep = false;          // --keep: leave the files for a look
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--quillop") {
            only_quillop = true;
        } else if (std::string(argv[i]) == "--keep") {
            keep = true;
        } else {
            sizes.push_back(std::strtoul(argv[i], nullptr, 10));
        }
    }
    if (sizes.empty()) sizes = {100000, 1000000};
    std::string root = (std::filesystem::temp_directory_path() / "quillop-store-bench").string();
    for (size_t n : sizes) {
        // Each size starts from empty q and s directories, so no files from an earlier size
        // remain.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/q");
        std::filesystem::create_directories(root + "/s");
        std::vector<std::string> folders;
        std::vector<Element> elements = MakeElements(n, &folders);
        // Children walks choose among folders that have children.
        // Each engine builds its store in one process and uses it in another.
        auto both = [&](auto build, auto use, const std::string& dir) {
            Figures a = InChild([&](Figures& f) { build(dir, elements, folders, f); });
            Figures b = InChild([&](Figures& f) { use(dir, elements, folders, f); });
            // The reported peak is the larger of the build process's and the use process's.
            double peak = std::max(a["peak MB"], b["peak MB"]);
            // map::insert skips keys already in a, so a's own "peak MB" survives the merge. The
            // line after replaces it with the larger value.
            a.insert(b.begin(), b.end());
            a["peak MB"] = peak;
            return a;
        };
        Figures q = both(RunQuillop, UseQuillop, root + "/q");
        Figures s;
        if (!only_quillop) s = both(RunSqlite, UseSqlite, root + "/s");
        std::printf("\n%zu MAIN records (%zu folders)\n", n, folders.size());
        std::printf("%-24s %14s %14s %10s\n", "figure", "Quillop", "SQLite", "Q/SQLite");
        for (const char* key : {"append s", "build tags s", "close s", "open s", "FindURL per s",
                                "children walked per s", "peak MB", "index MB", "files MB", "found"}) {
            // Figures SQLite did not produce, such as "index MB", or all of them under --quillop,
            // read as 0 and print "-".
            double a = q[key], b = s.count(key) ? s[key] : 0;
            // For rates the ratio is of times: SQLite's rate over ours.
            bool rate = std::string(key).find("per s") != std::string::npos;
            // Times and sizes divide Quillop by SQLite. Rates divide SQLite by Quillop, so below 1
            // still favours Quillop. For example, 400000 lookups/s against 100000 gives 0.25.
            double ratio = b == 0 ? 0 : (rate ? b / a : a / b);
            std::printf("%-24s %14.3f %14.3f %10s\n", key, a, b,
                        b == 0 ? "-" : std::to_string(ratio).substr(0, 5).c_str());
        }
    }
    // Without --keep, the whole temporary tree is removed after the last size.
    if (!keep) std::filesystem::remove_all(root);
    return 0;
}
