#pragma once

#include <optional>

#include "engine/data/json_fwd.hpp"
#include "promo/icon/promotion_entry.hpp"
#include "shell/context.hpp"

namespace promo {

/// What the promotion icon keeps in the documents directory, its pictures aside.
class PromotionFiles {
public:
    explicit PromotionFiles(shell::Context context) : context_(context), files_(context.engine.files) {}

    bool has_data() const;
    engine::Json load_data() const;
    void save_data(const engine::Json& data);

    /// The stored entries that this device can show, in order. Nothing when the file holds no list.
    std::optional<PromotionEntries> load_entries() const;

    /// The time since the last `stamp`. None when it is missing or cannot be read: whatever has happened to
    /// it, nothing else would ever write it again.
    std::optional<std::chrono::seconds> age() const;
    void stamp();

    engine::Json load_clicked() const;
    void save_clicked(const engine::Json& record);

private:
    shell::Context context_;
    engine::Files& files_;
};

}  // namespace promo
