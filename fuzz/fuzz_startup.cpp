// Starts the application on a store whose files are damaged, as after a
// crash ([State] IsRunning left at 1): the checks, the recovery copy, the
// repairs offered (answered yes), the first idle pass and the close must
// end without a crash or a hang. The first byte of the input chooses the
// damaged file; the rest is its content.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "application/application.h"
#include "application/user_interface.h"
#include "store/agents.h"
#include "store/element_commands.h"
#include "store/ini_file.h"

using namespace quillop;

namespace {

std::string g_template;  // a small sound store, made once
std::string g_work;

const char* kFiles[] = {"Main.dbf", "Main.smt", "Main.nsx", "Img.dbf",   "Img.smt",
                        "Img.nsx",  "BlackLst.dbf", "BlackLst.nsx", "Pages and sites.qlp", "Quillop.ini"};

void MakeTemplate() {
    g_template = (std::filesystem::temp_directory_path() / "quillop-fuzz-template").string() + "/";
    g_work = (std::filesystem::temp_directory_path() / "quillop-fuzz-work").string() + "/";
    std::filesystem::remove_all(g_template);
    ScriptedUserInterface ui;
    Application app(ui);
    if (!app.Start(g_template).ok()) std::abort();
    const uint32_t agent = *app.store().agents().CreateAgentRecord("Pages and sites", {});
    for (int i = 0; i < 8; ++i) {
        store::NewAddress a;
        a.url = "http://a.example/page" + std::to_string(i) + ".html";
        a.parent = agent;
        store::AddAddress(app.store(), a);
    }
    store::SetElementOptions(app.store(), 3, {{"notes", "a note"}});
    app.Close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication qt(*argc, *argv);
    MakeTemplate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::filesystem::remove_all(g_work);
    std::filesystem::copy(g_template, g_work, std::filesystem::copy_options::recursive);
    const std::string target = g_work + kFiles[data[0] % (sizeof kFiles / sizeof kFiles[0])];
    {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    {
        // As after a crash: the next start verifies the store.
        IniFile ini;
        ini.Load(*DefaultFileSystem(), g_work + "Quillop.ini");
        ini.SetBool("State", "IsRunning", true);
        ini.Save(*DefaultFileSystem(), g_work + "Quillop.ini");
    }
    ScriptedUserInterface ui(false, Answer::kYes);
    Application app(ui);
    if (app.Start(g_work).ok()) {
        app.FirstIdlePass();
        (void)store::ListTree(app.store(), 0);
        app.Close();
    }
    return 0;
}
