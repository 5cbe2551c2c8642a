// The preferences dialog: five pages over the Preferences model. "Ok"
// writes the model back into the settings and saves them; opening the
// external proxy to other hosts asks first.
#pragma once

#include <QDialog>
#include <functional>

#include "options/preferences.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QDoubleSpinBox;
class QTabWidget;

namespace quillop::store {
class Store;
}

namespace quillop::options {

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(store::Store& store, QWidget* parent = nullptr);

    // Reads the controls into the model (ranges applied) and, unless the
    // user declines opening the proxy to other hosts, writes and saves the
    // settings. Answers whether they were written.
    bool Apply();
    Preferences& model() { return model_; }
    QTabWidget* pages() const { return pages_; }
    QSpinBox* port() const { return port_; }
    // Tells the user why a value was corrected; by default a message box.
    std::function<void(const QString&)> tell;

private:
    void Show();
    void Read();

    store::Store& store_;
    Preferences model_;
    bool loaded_ = false;
    QTabWidget* pages_ = nullptr;
    QRadioButton *modem_ = nullptr, *cable_ = nullptr, *progress_ = nullptr, *animation_ = nullptr;
    QSpinBox* simultaneous_ = nullptr;
    QCheckBox *use_proxy_ = nullptr, *use_app_ = nullptr;
    QPushButton *background_ = nullptr, *text_colour_ = nullptr;
    QSpinBox* characters_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit *listen_ = nullptr, *allow_ = nullptr;
    QCheckBox* highlight_external_ = nullptr;
    QSpinBox* read_time_ = nullptr;
    QCheckBox* tray_ = nullptr;
    QLineEdit *browser_ = nullptr, *editor_ = nullptr, *sound_ = nullptr;
    QPushButton* confirmations_ = nullptr;
    QRadioButton *img_auto_ = nullptr, *img_systematic_ = nullptr;
    QDoubleSpinBox* delay_ = nullptr;
    QDoubleSpinBox* verify_ = nullptr;
    QCheckBox *text_only_ = nullptr, *keep_main_ = nullptr, *keep_img_ = nullptr, *keep_sent_ = nullptr, *hide_ = nullptr;
};

}  // namespace quillop::options
