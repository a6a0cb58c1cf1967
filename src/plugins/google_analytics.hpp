/*
 * Interface to Google Analytics, which is started with an app name and a property id and then
 * takes events and screen names.
 */
#pragma once

#include <string_view>

namespace plugins {

class GoogleAnalytics {
public:
    virtual ~GoogleAnalytics() = default;

    virtual void init(std::string_view app_name, std::string_view property_id) = 0;
    virtual void logEvent(std::string_view category, std::string_view action, std::string_view label) = 0;
    virtual void logScreenName(std::string_view screen_name) = 0;
};

}  // namespace plugins
