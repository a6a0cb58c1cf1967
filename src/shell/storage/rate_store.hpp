#pragma once

#include "engine/engine.hpp"

namespace shell {

/// What the player last said to the rate dialog, kept in "options.data".
class RateStore {
public:
    enum class Choice { ask_when_due = 1, rated = 2 };
    struct State {
        Choice choice;
        engine::EpochSeconds time;
    };

    explicit RateStore(engine::Engine& engine) : engine_(engine) {}

    /// Makes the file. What a damaged one lacks takes the value of a new one.
    void create();

    void setRateDialog(Choice choice, engine::EpochSeconds time);
    State getRateDialog() const;

private:
    engine::Engine& engine_;
};

}  // namespace shell
