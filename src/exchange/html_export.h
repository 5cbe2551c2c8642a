// Export of documents as plain files, to read without the program: the
// current version of each selected document (and of everything below it)
// under a readable file name, the files its pages use beside them, links
// between exported files made relative, and an optional index page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/status.h"

namespace quillop::application {
class Application;
}  // namespace quillop::application
namespace quillop::xbase {
class FileSystem;
}  // namespace quillop::xbase
namespace quillop {
class ProgressReporter;
}  // namespace quillop

namespace quillop::exchange {

struct HtmlExportOptions {
    std::string folder;            // created when missing; an existing one must be empty
    bool only_html_text = false;   // "Only html and text documents"
    bool keep_intact = false;      // "Keep the exported pages intact": links as they were
    bool short_names = false;      // "Limit the names of files to 31 characters"
    bool make_index = true;        // "index.html" listing every exported address
};

struct HtmlExportReport {
    size_t documents = 0, attached = 0;
    std::string index;  // the index page, when made
};

// Makes `folder` (with its "files" folder) for an export. A folder that
// holds anything is refused: an export never replaces the user's files.
Status PrepareExportFolder(xbase::FileSystem& fs, const std::string& folder);

// `base` with every "~" removed, then "~" appended as long as a folder of
// that name exists: a folder of its own for each export.
std::string FreshExportFolder(const std::string& base);

// The documents of `selection` and all their contents that have a stored
// file. File names come from the documents' names, made safe (letters,
// digits, ".", "-", "_"), never clash, and always stay inside the folder.
Result<HtmlExportReport> ExportHtml(application::Application& app, const std::vector<uint32_t>& selection,
                                    const HtmlExportOptions& options, ProgressReporter* progress);

}  // namespace quillop::exchange
