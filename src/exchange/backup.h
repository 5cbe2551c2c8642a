// Exchange archives: the whole store, or elements with their subtrees,
// written into an archive (two small tables of the store's layout,
// "MainExp" and "ImgExp", the black list of a whole store, and the stored
// files), and such an archive added to a store under a new folder. This
// pair is also the program's backup and restore.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/status.h"

namespace quillop::application {
class Application;
}  // namespace quillop::application
namespace quillop::store {
class IniFile;
}  // namespace quillop::store
namespace quillop {
class ProgressReporter;
}  // namespace quillop

namespace quillop::exchange {

// The section [Export] of the settings file.
struct ExportSettings {
    // An archive is a whole backup unless the user chooses less: the
    // files, the attached files and the previous versions go by default.
    bool export_all = false;         // ExportAll: else the selection
    bool attached = true;            // Attached
    bool also_files = true;          // AlsoFiles: else only the parameters
    bool only_404 = false;           // Only404: only files no longer online
    bool previous_versions = true;   // AlsoPreviousVersions
    bool ignore_larger = false;      // IgnoreLargerThan
    int ignore_larger_kb = 100;      // 0..2048
    bool hide_passwords = true;      // HidePasswords
    bool last_action = true;         // LastAction: the Export page first
    std::string save_to;             // SaveToZip: empty is the default archive
    int max_file_size_mb = 2048;     // MaxFileSize: 1..2048
    int compression_level = 3;       // CompressionLevel: 1..3
    std::string load_from;           // LoadFromZip
    bool make_index = true;          // MakeIndex (HTML export)
    std::string html_save_to;        // SaveTo (HTML export)
    bool consult = true;             // Consult (HTML export)

    void Load(const store::IniFile& ini);
    void Save(store::IniFile& ini) const;
};

// "Quillop.qlz" in the folder "Quillop" of the user's documents folder.
std::string DefaultArchivePath();

struct ExportReport {
    size_t elements = 0, attached = 0, files = 0;
    std::vector<std::string> volumes;  // the files written
};

// Writes `archive` (extension ".qlz" added when missing) from the whole
// store (`settings.export_all`) or from `selection` with all their
// contents. A killed export leaves "NAME.qlz.part" behind, which the next
// start of the application removes. Cancelled through `progress`, nothing is left of the archive.
Result<ExportReport> ExportArchive(application::Application& app, const ExportSettings& settings,
                                   const std::vector<uint32_t>& selection, const std::string& archive,
                                   ProgressReporter* progress);

struct ArchiveAgent {
    std::string name;
    std::string code;  // its ChildsPath in the archive
};

// What an archive holds, compared with the store.
struct ArchiveContent {
    size_t elements = 0, new_elements = 0;  // new: address not in the store
    size_t attached = 0, new_attached = 0;
    bool has_black_list = false;             // a whole-store archive
    std::vector<ArchiveAgent> agents;
};
Result<ArchiveContent> ReadArchiveContent(application::Application& app, const std::string& archive);

struct ImportOptions {
    // The archive's agents to import, by code; empty: all.
    std::vector<std::string> agents;
    bool black_list = false;   // replace the store's black list by the archive's
    bool relocations = false;  // keep the relocations (files were exported)
};

struct ImportReport {
    uint32_t folder = 0;  // the new "Imported on" folder
    // skipped: records that could not be the store's own (damaged codes);
    // switched_off: elements of addresses other than http, https or ftp
    // (local files), which come in inactive; too_large: files beyond the
    // document limit or the room on the disk, left out.
    size_t elements = 0, attached = 0, files = 0, skipped = 0, switched_off = 0, too_large = 0;
    bool black_list_replaced = false;
};

// Adds the archive's elements under a new folder "Imported on <date>"
// created below `place` (climbing from a document to its folder); the
// archive's agents become folders in it. Attached files already in the
// store are not added again. File names that clash get new ones. An
// archive is outside input: only entries of the store's own file-name form
// are extracted, always to the new elements' own files, each bounded by
// MaxDocumentMB and the free space; names, types and tags lose their
// control characters; only http, https and ftp addresses come in active.
Result<ImportReport> ImportArchive(application::Application& app, const std::string& archive, uint32_t place,
                                   const ImportOptions& options, ProgressReporter* progress);

}  // namespace quillop::exchange
