// "Backup and restore": the exchange window. Its Export page writes the
// whole store, or the selected elements with their contents, into an
// archive (volumes, compression, the files and attached files wanted); its
// Import page reads what an archive holds (elements, new ones, attached
// files, agents to choose, the black list) and adds it under a new
// "Imported on" folder. Both run with the progress window and can stop.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/backup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace quillop::application {
class Application;
class UserInterface;
}  // namespace quillop::application

namespace quillop::exchange {

class ExchangeWindow : public QDialog {
    Q_OBJECT
public:
    // `selection` is the command target; `place` the element an import goes
    // below.
    ExchangeWindow(application::Application& app, application::UserInterface& ui, std::vector<uint32_t> selection, uint32_t place,
                   QWidget* parent = nullptr);

    // Runs the action of the page shown ("Export" or "Import").
    void Run();
    // The folder the last import made (0: none).
    uint32_t imported_folder() const { return imported_folder_; }

    QTabWidget* pages() const { return pages_; }
    QRadioButton* export_all() const { return all_; }
    QRadioButton* export_selection() const { return selection_radio_; }
    QRadioButton* also_files() const { return also_files_; }
    QCheckBox* attached() const { return attached_; }
    QLineEdit* save_to() const { return save_to_; }
    QLineEdit* load_from() const { return load_from_; }
    QListWidget* agents() const { return agents_; }
    QCheckBox* black_list() const { return black_list_; }
    QLabel* elements_label() const { return elements_; }
    QPushButton* action() const { return action_; }
    QLabel* outcome() const { return outcome_; }

    void accept() override;

private:
    ExportSettings Read() const;
    void Show(const ExportSettings& s);
    void ReadArchive();
    void FilesChoiceChanged();
    void DoExport();
    void DoImport();
    // A run that did not end well: told in the window, and in a message
    // unless the user stopped it.
    void Failed(const Status& status);

    application::Application& app_;
    application::UserInterface& ui_;
    std::vector<uint32_t> selection_;
    uint32_t place_;
    uint32_t imported_folder_ = 0;
    QTabWidget* pages_ = nullptr;
    QRadioButton *selection_radio_ = nullptr, *all_ = nullptr, *only_params_ = nullptr, *also_files_ = nullptr;
    QCheckBox *attached_ = nullptr, *only_404_ = nullptr, *versions_ = nullptr, *ignore_larger_ = nullptr,
              *hide_passwords_ = nullptr, *black_list_ = nullptr;
    QSpinBox *larger_kb_ = nullptr, *volume_mb_ = nullptr;
    QSlider* compression_ = nullptr;
    QLineEdit *save_to_ = nullptr, *load_from_ = nullptr;
    QLabel *elements_ = nullptr, *new_elements_ = nullptr, *attached_count_ = nullptr, *new_attached_ = nullptr,
           *outcome_ = nullptr;
    QListWidget* agents_ = nullptr;
    QPushButton* action_ = nullptr;
};

}  // namespace quillop::exchange
