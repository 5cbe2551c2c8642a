/*
 * Edits a check frequency as exclusive radio choices (automatic, periodic, manual and an optional
 * unchanged), with a row of two counts and two units placed under "Periodic:". A private
 * FrequencyControls copy holds the state: Set loads it along with the choice, the count boxes and
 * unit combos write into it, and Get hands it back with the choice read from the buttons. Show
 * copies the model into the row. The showing_ flag, raised around every programmatic change, keeps
 * the change handlers from writing those same values back.
 */
#include "options/ui/frequency_editor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace quillop::options {

namespace {

// A count whose arrows step through the model, so that they can carry the
// count into the next unit.
class CountBox : public QSpinBox {
public:
    // Arrow steps go to the callback instead of changing the box's own value. With keyboard
    // tracking off, a typed count reports only once it is committed.
    CountBox(std::function<void(int)> step, QWidget* parent) : QSpinBox(parent), step_(std::move(step)) {
        setRange(1, 99);
        setKeyboardTracking(false);
    }
    void stepBy(int steps) override { step_(steps); }

protected:
    // Both arrows stay enabled even at 1 and 99, so a step at either bound still reaches the
    // model's step function.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int)> step_;
};

QComboBox* Units(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems({QObject::tr("minutes"), QObject::tr("hours"), QObject::tr("days"), QObject::tr("months")});
    return c;
}

// A combo with no current item (index -1) reads as the first unit in kUnits.
char UnitAt(const QComboBox* c) { return kUnits[static_cast<size_t>(std::max(0, c->currentIndex()))]; }

}  // namespace

FrequencyEditor::FrequencyEditor(bool with_unchanged, bool group_hidden, QWidget* parent)
    : QWidget(parent), group_hidden_(group_hidden) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto radio = [this, layout](const char* name, const QString& caption) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(QString::fromLatin1(name));
        layout->addWidget(r);
        return r;
    };
    automatic_ = radio("RadioAutomatic", tr("Automatic"));
    periodic_ = radio("RadioPeriodic", tr("Periodic:"));
    counts_ = new QWidget(this);
    counts_->setObjectName(QStringLiteral("GroupBoxManuel"));
    layout->addWidget(counts_);
    manual_ = radio("RadioManual", tr("Manual"));
    unchanged_ = radio("RadioUnchanged", tr("Unchanged"));
    unchanged_->setVisible(with_unchanged);
    // The group makes all four buttons exclusive, the hidden unchanged one included, so checking
    // any of them through Set unchecks the rest.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : {automatic_, periodic_, manual_, unchanged_}) group->addButton(r);

    auto* row = new QHBoxLayout(counts_);
    row->setContentsMargins(20, 0, 0, 0);
    count1_ = new CountBox([this](int d) { model_.StepFirst(d); Edited(); }, counts_);
    count1_->setObjectName(QStringLiteral("EditCount1"));
    count2_ = new CountBox([this](int d) { model_.StepSecond(d); Edited(); }, counts_);
    count2_->setObjectName(QStringLiteral("EditCount2"));
    unit1_ = Units(counts_, "ComboUnit1");
    unit2_ = Units(counts_, "ComboUnit2");
    row->addWidget(count1_);
    row->addWidget(unit1_);
    row->addWidget(new QLabel(tr("after modification, then each"), counts_));
    row->addWidget(count2_);
    row->addWidget(unit2_);
    row->addStretch();

    auto first = [this] {
        if (showing_) return;
        model_.SetFirst(count1_->value(), UnitAt(unit1_));
        Edited();
    };
    auto second = [this] {
        if (showing_) return;
        model_.SetSecond(count2_->value(), UnitAt(unit2_));
        Edited();
    };
    connect(count1_, &QSpinBox::valueChanged, this, first);
    connect(unit1_, &QComboBox::currentIndexChanged, this, first);
    connect(count2_, &QSpinBox::valueChanged, this, second);
    connect(unit2_, &QComboBox::currentIndexChanged, this, second);
    connect(periodic_, &QRadioButton::clicked, this, [this] {
        // Choosing "Periodic:" starts from one of each unit.
        if (group_hidden_) {
            // The reset happens only when the row is otherwise hidden. For example, 3 hours then 2
            // days becomes 1 hours then 1 days, and the remembered first count becomes 1 with the
            // current first unit.
            model_.count1 = model_.count2 = model_.previous_count1 = 1;
            model_.previous_unit1 = model_.unit1;
            Edited();
        }
    });
    for (QRadioButton* r : {automatic_, periodic_, manual_, unchanged_}) {
        // The button switched on reports the edit. The one switched off reruns Show, which shows
        // or hides the count row according to whether "Periodic:" is now checked.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (showing_) return;
            if (on) {
                Edited();
            } else {
                Show();
            }
        });
    }
    Show();
}

void FrequencyEditor::Set(const FrequencyControls& f, bool unchanged) {
    model_ = f;
    showing_ = true;
    // When unchanged is set, none of the three model choices is checked and only the unchanged
    // button ends up checked. The guard keeps the toggled handlers silent meanwhile.
    automatic_->setChecked(!unchanged && f.choice == FrequencyChoice::kAutomatic);
    periodic_->setChecked(!unchanged && f.choice == FrequencyChoice::kPeriodic);
    manual_->setChecked(!unchanged && f.choice == FrequencyChoice::kManual);
    unchanged_->setChecked(unchanged);
    showing_ = false;
    Show();
}

bool FrequencyEditor::unchanged() const {
    // True when the unchanged button is checked, and also when no button is checked at all.
    return !(automatic_->isChecked() || periodic_->isChecked() || manual_->isChecked());
}

FrequencyControls FrequencyEditor::Get() const {
    FrequencyControls f = model_;
    // Every state other than periodic or manual, unchanged included, reads as automatic, so only
    // unchanged() tells those apart.
    f.choice = periodic_->isChecked() ? FrequencyChoice::kPeriodic
               : manual_->isChecked() ? FrequencyChoice::kManual
                                      : FrequencyChoice::kAutomatic;
    return f;
}

void FrequencyEditor::Show() {
    // The guard stops the valueChanged and currentIndexChanged handlers from writing these same
    // values back into the model.
    showing_ = true;
    count1_->setValue(model_.count1);
    count2_->setValue(model_.count2);
    unit1_->setCurrentIndex(static_cast<int>(kUnits.find(model_.unit1)));
    unit2_->setCurrentIndex(static_cast<int>(kUnits.find(model_.unit2)));
    // With group_hidden_ false, the row stays visible whatever the choice.
    counts_->setVisible(!group_hidden_ || periodic_->isChecked());
    showing_ = false;
}

}  // namespace quillop::options
