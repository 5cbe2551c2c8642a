#include "app/desktop_window.h"

#include "application/ui/alarms_feature.h"
#include "application/ui/connection_feature.h"
#include "application/ui/elements_feature.h"
#include "exchange/ui/exchange_feature.h"
#include "options/ui/options_feature.h"
#include "search/ui/search_feature.h"
#include "upkeep/ui/upkeep_feature.h"
#include "viewing/ui/viewing_feature.h"

namespace quillop::app {

using application::UserInterface;

DesktopWindow::DesktopWindow(QWidget* parent, UserInterface* ui) : ui::MainWindow(parent, ui) {
    // The order in which the features start; the connection assistant of a
    // first run comes before anything else, and the Downloads window is
    // made again before the views after a change of language.
    AddFeature(std::make_unique<options::OptionsFeature>(*this));
    auto* elements = AddFeature(std::make_unique<application::ElementsFeature>(*this));
    AddFeature(std::make_unique<application::ConnectionFeature>(*this));
    AddFeature(std::make_unique<application::AlarmsFeature>(*this));
    auto* viewing = AddFeature(std::make_unique<viewing::ViewingFeature>(*this));
    auto* search = AddFeature(std::make_unique<search::SearchFeature>(*this));
    AddFeature(std::make_unique<upkeep::UpkeepFeature>(*this));
    auto* exchange = AddFeature(std::make_unique<exchange::ExchangeFeature>(*this));
    // A result of the search opens in the document view, its word marked.
    connect(search, &search::SearchFeature::OpenFound, viewing,
            [viewing](uint32_t recno, const QString& word) { viewing->ShowDocument(recno, word); });
    // An archive taken in may bring its own black list.
    connect(exchange, &exchange::ExchangeFeature::ListsReplaced, elements, &application::ElementsFeature::RefreshBlackList);
}

}  // namespace quillop::app
