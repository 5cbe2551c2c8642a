// Options in the desktop program: the assistants (capturing a new site, a
// new agent, the connection), a new address and the options dialog of the
// command target, the preferences and the choice of connection.
#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "store/store.h"
#include "ui/feature.h"

namespace quillop::ui {
class MainWindow;
}

namespace quillop::options {

class OptionsFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit OptionsFeature(ui::MainWindow& window);

    void Open() override;
    void Starting() override;
    void Started() override;

    // The site capture assistant, with the address box's text when it
    // started it; the new-agent assistant; the connection assistant.
    void CaptureNewSite(const QString& address = QString());
    void NewAgent();
    void ConnectionAssistant();

private:
    void NewAddress();
    // The options dialog of the command target (grouped for several).
    void ShowProperties();
    void ShowPreferences();
    void ChooseConnection();
    // The options dialog over `targets` (titled `title` when given);
    // answers whether it was confirmed. A target still marked deleted was
    // made for the dialog: confirmed, it comes into the store as created.
    bool EditProperties(const std::vector<std::pair<store::TableId, uint32_t>>& targets,
                        const QString& title = QString());

    ui::MainWindow& window_;
};

}  // namespace quillop::options
