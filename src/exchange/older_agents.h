// Import of agents of the older program: an agent file "<agent>.frx" (an
// ini file in Windows-1252) names the agent's folder R, under which
// "Favs/" holds the tree of folders and ".url" documents and "DL/" the
// settings of each folder ("FerrixDefault.ini"), the stored copies and the
// children of documents. Each becomes an agent of the store with its
// folders, documents, attached files, stored copies, dates, settings and
// notes.
//
// The older files are outside input: every path they name is looked for
// inside the folder the user chose, never outside it (an absolute path of
// the older machine is matched by its last components), and a folder met
// twice is walked once.
#pragma once

#include <string>
#include <vector>

#include "base/status.h"

namespace quillop::application {
class Application;
}  // namespace quillop::application
namespace quillop {
class ProgressReporter;
}  // namespace quillop

namespace quillop::exchange {

struct OlderAgentFile {
    std::string name;       // without ".frx"
    bool imported = false;  // an agent of that name exists already
};
// The agent files of `folder`, sorted by name.
std::vector<OlderAgentFile> ListOlderAgents(application::Application& app, const std::string& folder);

struct OlderImportReport {
    std::string agent;  // the name it was given ("~" added while taken)
    size_t documents = 0, attached = 0;  // documents counts the folders too
};

// Imports the agent of `agent_file` (inside `folder`; the letter case of
// its extension does not count) with its files under `destination` + name
// + "/Files/" and "/Img/" (the data folder's "Agents/" when empty). The
// agent takes its settings file's settings, inactive included. Names and
// types lose their control characters; an element of a local address comes
// in inactive. A missing agent settings file stops with the message that
// the agent file names a folder of another computer.
Result<OlderImportReport> ImportOlderAgent(application::Application& app, const std::string& folder,
                                           const std::string& agent_file, const std::string& destination,
                                           ProgressReporter* progress);

}  // namespace quillop::exchange
