// The refresh-frequency choice of the options dialog and the assistants:
// "Automatic", "Periodic:" and "Manual" (and "Unchanged" for grouped
// elements that differ), with the two counts and units of a periodic code
// kept coupled as the model says. The arrows of a count carry it into the
// next unit.
#pragma once

#include <QWidget>

#include "options/frequency_controls.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace quillop::options {

class FrequencyEditor : public QWidget {
    Q_OBJECT
public:
    // `with_unchanged` adds the "Unchanged" choice; `group_hidden` hides
    // the counts unless "Periodic:" is chosen.
    FrequencyEditor(bool with_unchanged, bool group_hidden, QWidget* parent = nullptr);

    void Set(const FrequencyControls& f, bool unchanged = false);
    // The counts and units, and the choice the radio buttons show.
    FrequencyControls Get() const;
    // No choice at all (grouped elements of different frequencies).
    bool unchanged() const;

    QRadioButton* automatic() const { return automatic_; }
    QRadioButton* periodic() const { return periodic_; }
    QRadioButton* manual() const { return manual_; }

signals:
    // The user changed the choice, a count or a unit (not Set).
    void Changed();

private:
    void Show();
    void Edited() {
        Show();
        emit Changed();
    }

    FrequencyControls model_;
    QRadioButton *automatic_ = nullptr, *periodic_ = nullptr, *manual_ = nullptr, *unchanged_ = nullptr;
    QWidget* counts_ = nullptr;
    QSpinBox *count1_ = nullptr, *count2_ = nullptr;
    QComboBox *unit1_ = nullptr, *unit2_ = nullptr;
    bool group_hidden_ = false;
    bool showing_ = false;
};

}  // namespace quillop::options
