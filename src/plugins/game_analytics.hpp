/*
 * Interface to the GameAnalytics service: it is started with its keys and switches, and then takes
 * events as a category with a map of parameters.
 */
#pragma once

#include <string>
#include <string_view>

#include "plugins/event_params.hpp"

namespace plugins {

class GameAnalytics {
public:
    struct Options {
        std::string game_key;
        std::string secret_key;
        std::string build_name;
        // The switches are off unless set, so a caller names just those it wants.
        bool debug = false;
        bool run_in_simulator = false;
        std::string scene_manager;  ///< The one whose changes of scene are reported.
        bool submit_system_info = false;
        bool submit_unhandled_errors = false;
        bool use_vendor_identifier = false;
    };

    virtual ~GameAnalytics() = default;

    virtual void init(const Options& options) = 0;
    virtual void newEvent(std::string_view category, const EventParams& event) = 0;
};

}  // namespace plugins
