// The options dialog of elements ("Properties" and "Grouped properties"):
// five pages over the ElementProperties model. The caller loads the model
// (the first target, then each further one), shows the dialog, and on
// acceptance has it stored into every target with `StoreAll`.
#pragma once

#include <QDialog>
#include <functional>
#include <cstdint>
#include <utility>
#include <vector>

#include "options/element_properties.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace quillop::options {

class FrequencyEditor;
class ElementPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // `model` is loaded (and merged) already; it outlives the dialog.
    ElementPropertiesDialog(ElementProperties& model, bool expert, QWidget* parent = nullptr);

    // Reads the controls into the model and runs the "Ok" rules; answers
    // what they found (the caller tells the user).
    OkCheck Accept();
    // Stores the model into each target; answers how many were stored.
    size_t StoreAll(const std::vector<std::pair<store::TableId, uint32_t>>& targets);

    QTabWidget* pages() const { return pages_; }
    bool analyze() const;
    bool apply_to_contents() const;

private:
    void Build(bool expert);
    void Show();
    void Read();
    // The next-date choice and its pickers as the model holds them.
    void ShowNextDate();
    void TintNextDate();
    QCheckBox* Check(QWidget* page, const char* name, const QString& caption, Tri value);

    ElementProperties& model_;
    QTabWidget* pages_ = nullptr;
    QLineEdit *name_ = nullptr, *address_ = nullptr, *login_ = nullptr, *password_ = nullptr;
    QCheckBox *active_ = nullptr, *images_ = nullptr, *cookies_ = nullptr, *scripts_ = nullptr, *java_ = nullptr,
              *activex_ = nullptr, *videos_ = nullptr, *sounds_ = nullptr, *popups_ = nullptr, *auto_print_ = nullptr;
    QSpinBox* versions_ = nullptr;
    FrequencyEditor* frequency_ = nullptr;
    QCheckBox *only_if_read_ = nullptr, *ignore_small_ = nullptr;
    QRadioButton *next_unchanged_ = nullptr, *next_asap_ = nullptr, *next_not_now_ = nullptr, *next_specified_ = nullptr;
    QDateTimeEdit* next_date_ = nullptr;
    QCheckBox *alarm_updated_ = nullptr, *alarm_if_error_ = nullptr;
    QRadioButton *next_time_ = nullptr, *every_time_ = nullptr;
    QSpinBox* changed_words_ = nullptr;
    QPlainTextEdit *must_have_ = nullptr, *must_miss_ = nullptr, *maybe_ = nullptr;
    QComboBox* compare_ = nullptr;
    QSpinBox* count_ = nullptr;
    QRadioButton *depth_page_ = nullptr, *depth_links_ = nullptr, *depth_site_ = nullptr, *depth_custom_ = nullptr;
    QSpinBox* depth_ = nullptr;
    QRadioButton *stay_folder_ = nullptr, *stay_site_ = nullptr, *all_links_ = nullptr, *advanced_ = nullptr;
    QLineEdit *include_ = nullptr, *exclude_ = nullptr;
    QRadioButton *mask_exclude_ = nullptr, *mask_include_ = nullptr;
    QLineEdit* masks_ = nullptr;
    std::vector<std::pair<QCheckBox*, const char*>> types_;  // each with its mask preset
    QCheckBox* inherit_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QCheckBox *analyze_ = nullptr, *apply_contents_ = nullptr;
    // The Domains and File types groups enabled as the depth says.
    std::function<void()> update_groups_;
    bool showing_ = false;  // the controls are being set from the model
};

}  // namespace quillop::options
