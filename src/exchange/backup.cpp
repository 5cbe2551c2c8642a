/*
 * Builds an exchange archive from the store. ExportArchive first fixes the scope: either the whole
 * main table in Path order, or the selection expanded with its contents, with the Paths of the
 * selected roots kept aside. It copies each element in scope into a fresh MainExp table and each
 * attached-file record into a fresh ImgExp table, both in a temporary work folder. Along the way
 * it lists the stored files, with their numbered earlier versions, to pack. It then gives those
 * files, the closed tables and, for a whole store, a copy of the black list to ArchiveWriter,
 * which writes the volumes. ExportSettings maps its fields to the [Export] section, clamping the
 * numbers on load, and all progress goes through Reporter, which also works with no
 * ProgressReporter.
 */
#include "exchange/backup.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "application/application.h"
#include "application/element_actions.h"
#include "base/clock.h"
#include "base/progress.h"
#include "base/text.h"
#include "html/document.h"
#include "html/page_analysis.h"
#include "exchange/archive.h"
#include "exchange/zip_volumes.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "store/status_texts.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "xbase/errors.h"
#include "xbase/table.h"
#include "base/translate.h"

namespace quillop::exchange {

using application::ElementActions;
using application::Target;
using language::Format;
using language::Msg;
using store::WithoutCredentials;
using xbase::BaseName;
using xbase::DirName;

using application::Application;
using store::IniFile;
using xbase::FileSystem;

namespace {

using store::TableId;
using store::TElement;
namespace fld = store::fld;

// Load and Save both read and write this one section, so each key name must be spelled the same in
// both.
constexpr const char* kSection = "Export";
constexpr int kArchiveError = 3001;

// Returned from inside the loops; leaving early lets the WorkFolder remove the half-built export
// tables along with the folder.
Status Cancelled() { return Status::Error(kCancelled, translate("Engine", "cancelled")); }

// A fresh folder for the export tables and what is extracted, removed with
// everything in it when the work ends.
struct WorkFolder {
    // QTemporaryDir replaces the XXXXXX with unique characters. data_dir is joined with no
    // separator, so it must end with one for the folder to fall inside it.
    explicit WorkFolder(const std::string& data_dir) : dir(QString::fromStdString(data_dir + "exchange-XXXXXX")) {}
    // False when the folder could not be created; ExportArchive then stops before any table is
    // made.
    bool ok() const { return dir.isValid(); }
    // Joins a name onto the folder, for example work / "MainExp.dbf" gives "<folder>/MainExp.dbf".
    std::string operator/(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    QTemporaryDir dir;
};

// A file and its entry in the archive.
struct FileEntry {
    // entry is the base name used inside the archive; path is the file read from disk.
    std::string entry, path;
};

// Adds the file, then versions 2, 3 and so on until the first one that does not exist. With
// versions 2 and 3 present but not 4, that makes three entries; a gap at 2 hides any later ones.
// An empty or missing file adds nothing, and callers detect that by comparing the vector's size
// before and after.
void AddWithVersions(FileSystem& fs, const std::string& file, bool versions, std::vector<FileEntry>& out) {
    if (file.empty() || !fs.Exists(file)) return;
    out.push_back({BaseName(file), file});
    if (!versions) return;
    for (int k = 2;; ++k) {
        const std::string v = store::VersionFileName(file, k);
        if (!fs.Exists(v)) break;
        out.push_back({BaseName(v), v});
    }
}

// Whether an element's files go into the archive.
bool FilesWanted(TElement& e, const ExportSettings& s) {
    if (!s.also_files) return false;
    // The limit is in KB, so 100 drops files above 102400 bytes. The check applies only when
    // ignore_larger is set.
    if (s.ignore_larger && e.GetSize() > static_cast<int64_t>(s.ignore_larger_kb) * 1024) return false;
    // Any last status other than 200 counts as no longer online, so 0 and 404 both keep the files.
    if (s.only_404 && e.GetStatusNumber() == 200) return false;
    return true;
}

// Passes calls on to the ProgressReporter and makes every call a no-op when that pointer is null.
class Reporter {
public:
    explicit Reporter(ProgressReporter* p) : p_(p) {}
    void Begin(const std::string& title, const std::string& line = {}) {
        if (p_) p_->Begin(title, line);
    }
    void Item(const std::string& text) {
        if (p_) p_->Item(text);
    }
    void Update(uint64_t done, uint64_t total) {
        // Forwards only every 50th step and the last one; with a total of 120 the reporter sees
        // 50, 100 and 120.
        if (p_ && (done % 50 == 0 || done == total)) p_->Update(done, total);
    }
    bool cancelled() { return p_ != nullptr && p_->Cancelled(); }
    void End() {
        if (p_) p_->End();
    }

private:
    ProgressReporter* p_;
};

// The attached files a stored page uses, found by reading it.
void AttachedOfPage(store::Store& st, TElement& page, std::vector<uint32_t>& out, std::set<uint32_t>& seen) {
    std::string bytes;
    if (!store::ReadWholeFile(st.fs(), page.LocalFileName(), &bytes, 100000)) return;
    const html::HtmlDocument doc = html::HtmlDocument::Parse(bytes, page.GetContentType());
    html::AttachedKinds all;
    // All kinds are requested, so videos, sounds, scripts and plugins count as attached files too.
    all.videos = all.sounds = all.scripts = all.plugins = true;
    TElement file(st, TableId::kImg);
    for (const std::string& address : html::FindAttachedFiles(doc, page.GetEffectiveAddress(), all)) {
        // An address with no record in the attached-file table, or with a deleted record, is
        // passed over.
        if (!file.FindURL(address) || file.table().Deleted()) continue;
        const uint32_t r = file.RecNo();
        // The record is marked seen before its local file is checked, so a record whose file is
        // missing is not tried again for a later page.
        if (seen.insert(r).second && st.fs().Exists(file.LocalFileName())) out.push_back(r);
    }
}

}  // namespace

void ExportSettings::Load(const IniFile& ini) {
    // The defaults come from a fresh ExportSettings, so a missing key keeps the value set in the
    // header.
    ExportSettings d;
    export_all = ini.GetBool(kSection, "ExportAll", d.export_all);
    attached = ini.GetBool(kSection, "Attached", d.attached);
    also_files = ini.GetBool(kSection, "AlsoFiles", d.also_files);
    only_404 = ini.GetBool(kSection, "Only404", d.only_404);
    previous_versions = ini.GetBool(kSection, "AlsoPreviousVersions", d.previous_versions);
    ignore_larger = ini.GetBool(kSection, "IgnoreLargerThan", d.ignore_larger);
    // A stored 5000 becomes 2048 and a negative value becomes 0.
    ignore_larger_kb = static_cast<int>(std::clamp<int64_t>(ini.GetInt(kSection, "IgnoreLargerThanKB", d.ignore_larger_kb), 0, 2048));
    hide_passwords = ini.GetBool(kSection, "HidePasswords", d.hide_passwords);
    last_action = ini.GetBool(kSection, "LastAction", d.last_action);
    save_to = ini.Get(kSection, "SaveToZip", "");
    max_file_size_mb = static_cast<int>(std::clamp<int64_t>(ini.GetInt(kSection, "MaxFileSize", d.max_file_size_mb), 1, 2048));
    // Kept to 1..3, the three levels that ArchiveWriter knows.
    compression_level = static_cast<int>(std::clamp<int64_t>(ini.GetInt(kSection, "CompressionLevel", d.compression_level), 1, 3));
    load_from = ini.Get(kSection, "LoadFromZip", "");
    make_index = ini.GetBool(kSection, "MakeIndex", d.make_index);
    html_save_to = ini.Get(kSection, "SaveTo", "");
    consult = ini.GetBool(kSection, "Consult", d.consult);
}

void ExportSettings::Save(IniFile& ini) const {
    ini.SetBool(kSection, "ExportAll", export_all);
    ini.SetBool(kSection, "Attached", attached);
    ini.SetBool(kSection, "AlsoFiles", also_files);
    ini.SetBool(kSection, "Only404", only_404);
    ini.SetBool(kSection, "AlsoPreviousVersions", previous_versions);
    ini.SetBool(kSection, "IgnoreLargerThan", ignore_larger);
    // Numbers are written as decimal text, and Load clamps them again when it reads them back.
    ini.Set(kSection, "IgnoreLargerThanKB", std::to_string(ignore_larger_kb));
    ini.SetBool(kSection, "HidePasswords", hide_passwords);
    ini.SetBool(kSection, "LastAction", last_action);
    ini.Set(kSection, "SaveToZip", save_to);
    ini.Set(kSection, "MaxFileSize", std::to_string(max_file_size_mb));
    ini.Set(kSection, "CompressionLevel", std::to_string(compression_level));
    ini.Set(kSection, "LoadFromZip", load_from);
    ini.SetBool(kSection, "MakeIndex", make_index);
    ini.Set(kSection, "SaveTo", html_save_to);
    ini.SetBool(kSection, "Consult", consult);
}

std::string DefaultArchivePath() {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no documents folder known, the archive goes under the home folder instead.
    if (docs.isEmpty()) docs = QDir::homePath();
    return (docs + "/Quillop/Quillop.qlz").toStdString();
}

Result<ExportReport> ExportArchive(Application& app, const ExportSettings& settings,
                                   const std::vector<uint32_t>& selection, const std::string& archive_name,
                                   ProgressReporter* progress) {
    store::Store& st = app.store();
    FileSystem& fs = st.fs();
    // The extension test ignores case: "Backup.QLZ" stays as it is, while "backup" becomes
    // "backup.qlz".
    std::string archive(Trim(archive_name));
    if (archive.empty()) archive = DefaultArchivePath();
    if (!EndsWith(Lower(archive), ".qlz")) archive += ".qlz";
    // The parent folder is created first so the writer can create the archive inside it.
    fs.CreateDirectories(DirName(archive));
    WorkFolder work(st.data_dir());
    if (!work.ok()) return Status::Error(xbase::kErrCreate, Text(translate("Engine", "no working folder in %1"), st.data_dir()));
    Reporter report(progress);
    report.Begin(Msg("@Exporting"));

    // The scope, and for a selection the Paths of its roots.
    std::vector<uint32_t> scope;
    std::vector<std::string> roots;
    store::FerrixTable& main = st.main();
    if (settings.export_all) {
        main.SetOrder(store::tag::kPath);
        // Record 1 is never placed in the scope, here or in the selection branch below, which
        // keeps only records above 1.
        for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
            if (main.RecNo() != 1) scope.push_back(main.RecNo());
        }
    } else {
        Target selected;
        for (uint32_t r : selection) selected.push_back(static_cast<int32_t>(r));
        // MakeTarget expands the selection to the records it covers.
        for (int32_t r : ElementActions(app).MakeTarget(selected, 999)) {
            if (r > 1) scope.push_back(static_cast<uint32_t>(r));
        }
        TElement e(st, TableId::kMain);
        for (uint32_t r : selection) {
            // Selected records that cannot be positioned give no root.
            if (e.SetRecNo(r)) roots.push_back(e.GetPath());
        }
        // The longest first: a root inside another takes its own records.
        std::sort(roots.begin(), roots.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        // Only a selection can fail as empty; a whole-store export of a store with no records
        // besides record 1 goes on with no elements.
        if (scope.empty()) return Status::Error(xbase::kErrFieldValue, translate("Engine", "nothing is selected to export"));
    }

    const std::string main_exp = work / "MainExp.dbf", img_exp = work / "ImgExp.dbf";
    // Both tables take the store's own field layouts, then are opened exclusively for writing.
    Status s = xbase::Table::Create(fs, main_exp, store::TableFields(store::TableKind::kMain));
    if (s.ok()) s = xbase::Table::Create(fs, img_exp, store::TableFields(store::TableKind::kImg));
    if (!s.ok()) return s;
    xbase::Table mexp(&fs), iexp(&fs);
    s = mexp.Open(main_exp, xbase::Access::kExclusive);
    if (s.ok()) s = iexp.Open(img_exp, xbase::Access::kExclusive);
    if (!s.ok()) return s;

    ExportReport out;
    std::vector<FileEntry> files;
    std::vector<uint32_t> attached;
    std::set<uint32_t> attached_seen;
    TElement e(st, TableId::kMain);
    // Strips credentials from the address when hide_passwords is set; this is used for every
    // address written below.
    auto address_of = [&](TElement& el) {
        const std::string a = el.GetURL();
        return settings.hide_passwords ? WithoutCredentials(a) : a;
    };
    auto put_address = [](xbase::Table& t, const std::string& address) {
        // SplitAddress divides the address between the fixed URL field and the URL2 memo field.
        auto [first, rest] = store::SplitAddress(address);
        t.ReplaceString(fld::kURL, first);
        t.ReplaceMemo(fld::kURL2, rest);
    };
    uint64_t done = 0;
    for (uint32_t r : scope) {
        // The count advances before the record checks, so skipped records still move the progress.
        report.Update(++done, scope.size());
        if (report.cancelled()) return Cancelled();
        // Records that cannot be positioned, or that are deleted, get no row.
        if (!e.SetRecNo(r) || main.Deleted()) continue;
        const store::ElementKind kind = e.GetKind();
        // Only a selection gathers attached files per element; a whole store takes every attached
        // record after this loop.
        if (settings.attached && !settings.export_all) {
            if (kind == store::ElementKind::kAddress && e.IsHtml()) {
                AttachedOfPage(st, e, attached, attached_seen);
            } else if (kind == store::ElementKind::kAgent) {
                store::FerrixTable& img = st.img();
                img.SetOrder(store::tag::kAgent);
                const std::string code = e.GetChildsPath();
                TElement file(st, TableId::kImg);
                // An agent's attached records are those whose Path equals its ChildsPath; the seek
                // runs in Agent order and stops at the first Path that differs.
                for (bool f = img.SeekFound(code); f && !img.Eof() && img.GetTrimString(fld::kPath) == code;
                     f = img.Skip(1).ok()) {
                    if (!img.Deleted() && attached_seen.insert(img.RecNo()).second) attached.push_back(img.RecNo());
                }
            }
            // Positions e on r again, because the fields below are read straight from main rather
            // than through e.
            e.SetRecNo(r);
        }
        bool with_files = false;
        if (kind == store::ElementKind::kAddress && FilesWanted(e, settings)) {
            const size_t before = files.size();
            AddWithVersions(fs, e.LocalFileName(), settings.previous_versions, files);
            // with_files is true only when at least the element's own file was found and added.
            with_files = files.size() > before;
        }
        s = mexp.AppendBlank();
        if (!s.ok()) return s;
        mexp.ReplaceString(fld::kName, main.GetString(fld::kName));
        const std::string is_file = main.GetTrimString(fld::kIsFile);
        // An element whose IsFile field is "F" gets no address in the export.
        if (is_file != "F") put_address(mexp, address_of(e));
        uint32_t bits = store::StatusBits(main.GetString(fld::kStatus));
        // With files, the download dates, size, status number, ETag, content type, saved name and
        // relocation go with them.
        if (with_files) {
            for (int f : {fld::kDLastModif, fld::kDDwnLoaded, fld::kDVerified, fld::kDNextVerif, fld::kSize,
                          fld::kStatNumber}) {
                mexp.ReplaceDouble(f, main.GetDouble(f));
            }
            mexp.ReplaceString(fld::kEtag, main.GetString(fld::kEtag));
            mexp.ReplaceString(fld::kContType, main.GetString(fld::kContType));
            mexp.ReplaceString(fld::kSvFileName, main.GetString(fld::kSvFileName));
            const std::string location = e.GetLocation();
            mexp.ReplaceMemo(fld::kReLocation, settings.hide_passwords ? WithoutCredentials(location) : location);
        } else {
            // Without files, those fields stay blank. The next-verify date is kept only when it is
            // at or beyond kNeverDue, and the status gains the complete and read flags.
            if (e.GetNextVerify() >= store::kNeverDue) mexp.ReplaceDouble(fld::kDNextVerif, e.GetNextVerify());
            bits |= (1u << store::flag::kComplete) | (1u << store::flag::kRead);
        }
        // The status bits are rendered to the width of the export table's own status field.
        mexp.ReplaceString(fld::kStatus, store::StatusField(bits, static_cast<size_t>(mexp.FieldAt(fld::kStatus).width)));
        mexp.ReplaceString(fld::kActive, main.GetString(fld::kActive));
        mexp.ReplaceDouble(fld::kVersions, main.GetDouble(fld::kVersions));
        mexp.ReplaceString(fld::kFrequency, main.GetString(fld::kFrequency));
        std::string path = e.GetPath();
        std::string childs = e.GetChildsPath();
        if (!settings.export_all) {
            for (const std::string& root : roots) {
                // The first root that matches is cut off, and the list runs longest first: root
                // "AB" turns Path "ABCD" into "CD", and the root itself into "".
                if (StartsWith(path, root)) {
                    path = path.substr(root.size());
                    break;
                }
            }
            // A root becomes an agent of the archive, which needs a code.
            if (path.empty() && childs.empty()) childs = st.RandomLetters(3);
        }
        mexp.ReplaceString(fld::kPath, path);
        mexp.ReplaceString(fld::kChildsPath, childs);
        // If the notes memo cannot be read, the notes are written empty.
        const auto notes = main.GetMemo(fld::kNotes);
        mexp.ReplaceMemo(fld::kNotes, notes.ok() ? *notes : std::string());
        mexp.ReplaceString(fld::kIsFile, is_file);
        const int depth = e.GetLinkDepth();
        mexp.ReplaceDouble(fld::kDnLdDepth, depth);
        // The link rules are written only for a depth of 1 or more.
        if (depth >= 1) mexp.ReplaceMemo(fld::kDnLdStart, e.GetLinkRulesText());
        s = mexp.Commit();
        if (!s.ok()) return s;
        ++out.elements;
    }

    // The attached files.
    report.Begin(Msg("@ExportingAttached"));
    // For a whole store, every undeleted attached record is taken, in natural record order.
    if (settings.attached && settings.export_all) {
        store::FerrixTable& img = st.img();
        img.SetOrder(0);
        for (Status t = img.GoTop(); t.ok() && !img.Eof(); t = img.Skip(1)) {
            if (!img.Deleted()) attached.push_back(img.RecNo());
        }
    }
    TElement file(st, TableId::kImg);
    store::FerrixTable& img = st.img();
    done = 0;
    for (uint32_t r : attached) {
        report.Update(++done, attached.size());
        report.Item(Format(Msg("@FileNofM"), {std::to_string(done), std::to_string(attached.size())}));
        if (report.cancelled()) return Cancelled();
        // A record that cannot be positioned is skipped and gets no row.
        if (!file.SetRecNo(r)) continue;
        bool with_files = false;
        if (FilesWanted(file, settings)) {
            const size_t before = files.size();
            AddWithVersions(fs, file.LocalFileName(), settings.previous_versions, files);
            with_files = files.size() > before;
        }
        s = iexp.AppendBlank();
        if (!s.ok()) return s;
        iexp.ReplaceString(fld::kName, img.GetString(fld::kName));
        // Unlike elements, attached records always get their address written.
        put_address(iexp, address_of(file));
        uint32_t bits = store::StatusBits(img.GetString(fld::kStatus));
        if (with_files) {
            for (int f : {fld::kDLastModif, fld::kDDwnLoaded, fld::kDVerified, fld::kDNextVerif, fld::kSize,
                          fld::kStatNumber}) {
                iexp.ReplaceDouble(f, img.GetDouble(f));
            }
            iexp.ReplaceString(fld::kEtag, img.GetString(fld::kEtag));
            iexp.ReplaceString(fld::kContType, img.GetString(fld::kContType));
            iexp.ReplaceString(fld::kSvFileName, img.GetString(fld::kSvFileName));
            const std::string location = file.GetLocation();
            iexp.ReplaceMemo(fld::kReLocation, settings.hide_passwords ? WithoutCredentials(location) : location);
        } else {
            if (file.GetNextVerify() >= store::kNeverDue) iexp.ReplaceDouble(fld::kDNextVerif, file.GetNextVerify());
            bits |= (1u << store::flag::kComplete) | (1u << store::flag::kRead);
        }
        iexp.ReplaceString(fld::kStatus, store::StatusField(bits, static_cast<size_t>(iexp.FieldAt(fld::kStatus).width)));
        iexp.ReplaceString(fld::kActive, img.GetString(fld::kActive));
        iexp.ReplaceDouble(fld::kVersions, img.GetDouble(fld::kVersions));
        iexp.ReplaceString(fld::kFrequency, img.GetString(fld::kFrequency));
        iexp.ReplaceString(fld::kPath, img.GetString(fld::kPath));
        iexp.ReplaceLogical(fld::kParChged, img.GetLogical(fld::kParChged));
        iexp.ReplaceLogical(fld::kOnlyIfPar, img.GetLogical(fld::kOnlyIfPar));
        s = iexp.Commit();
        if (!s.ok()) return s;
        ++out.attached;
    }
    // The tables are closed before packing so that their files on disk are complete.
    s = mexp.Close();
    if (s.ok()) s = iexp.Close();
    if (!s.ok()) return s;

    // The archive.
    report.Begin(Msg("@ZippingData"), Format(Msg("@NumberOfFilesToExport"), {std::to_string(files.size())}));
    // MB times 1024 times 1024, minus one byte: the largest setting, 2048, gives 2147483647 bytes
    // per volume.
    const uint64_t volume = static_cast<uint64_t>(std::clamp(settings.max_file_size_mb, 1, 2048)) * 1024 * 1024 - 1;
    auto writer = ArchiveWriter::Create(archive, volume, settings.compression_level);
    if (!writer.ok()) return writer.status();
    for (const FileEntry& f : files) {
        // A file that cannot be read is left out, and out.files counts only the files actually
        // added.
        if ((*writer)->AddFile(f.entry, f.path)) ++out.files;
    }
    if (settings.export_all) {
        // A copy of the black list, taken now: the list may change while
        // the archive is written.
        for (auto f : {store::StoreFile::kBlackListDbf, store::StoreFile::kBlackListNsx}) {
            // A black-list file that is missing or cannot be read is simply not included.
            const std::string from = store::StorePath(fs, st.data_dir(), f);
            std::string bytes;
            if (!store::ReadWholeFile(fs, from, &bytes)) continue;
            const std::string name = f == store::StoreFile::kBlackListDbf ? "BlackLst.dbf" : "BlackLst.nsx";
            if (store::WriteWholeFile(fs, work / name, bytes)) (*writer)->AddFile(name, work / name);
        }
    }
    for (const char* name : {"MainExp.dbf", "MainExp.smt", "ImgExp.dbf", "ImgExp.smt"}) {
        // The file is looked up without regard to case. If any one of the four table files cannot
        // be added, the whole export fails.
        const std::string path = FindCaseless(fs, work.dir.path().toStdString(), name);
        if (!(*writer)->AddFile(name, path)) return Status::Error(xbase::kErrRead, Text(translate("Engine", "%1 cannot be read"), path));
    }
    // NoteWriting and NoteWritten bracket the write; NoteWritten is called whether the write
    // succeeds or not.
    app.NoteWriting(archive);
    // A share of 0..1 is scaled to 0..1000, so 0.25 reports 250 of 1000, and Reporter forwards
    // only multiples of 50.
    s = (*writer)->Write([&](double share) { report.Update(static_cast<uint64_t>(share * 1000), 1000); },
                         [&] { return report.cancelled(); });
    app.NoteWritten();
    report.End();
    if (!s.ok()) return s;
    // The list of volumes is read back from disk only after a successful write.
    out.volumes = ExistingVolumes(archive);
    return out;
}

}  // namespace quillop::exchange
