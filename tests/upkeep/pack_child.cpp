// Packs a store and ends abruptly at a chosen moment, as a killed program
// would: `pack_child DIR N` calls _exit at the N-th report of progress
// (Begin, Update or Item); with N < 0 it packs to the end and prints how
// many reports there were.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "application/application.h"
#include "base/progress.h"
#include "upkeep/packing.h"

namespace {

class Killer final : public quillop::ProgressReporter {
public:
    explicit Killer(long at) : at_(at) {}
    void Begin(const std::string&, const std::string&) override { Tick(); }
    void Update(uint64_t, uint64_t) override { Tick(); }
    void Item(const std::string&) override { Tick(); }
    void End() override {}
    long count() const { return count_; }

private:
    void Tick() {
        if (count_++ == at_) ::_exit(9);
    }
    long at_;
    long count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    if (argc < 3) return 2;
    Killer killer(std::atol(argv[2]));
    quillop::application::ScriptedUserInterface ui(false, quillop::application::Answer::kYes);
    quillop::application::Application app(ui);
    if (!app.Start(argv[1]).ok()) return 3;
    app.FirstIdlePass();
    auto report = quillop::upkeep::Pack(app, &killer);
    if (!report.ok()) {
        std::fprintf(stderr, "%s\n", report.status().message().c_str());
        return 1;
    }
    std::printf("%ld\n", killer.count());
    return 0;
}
