#pragma once

#include "ads/house/creative.hpp"
#include "ads/house/view/layout_template.hpp"
#include "shell/ui/managed_object.hpp"

namespace ads::house {

/// Five stars and a count of users. Its origin is in the middle of the line that they stand on.
class RatingBadge final : public shell::ManagedObject {
public:
    RatingBadge(engine::Group& parent, shell::Context context, const BadgeStyle& style,
                const Creative& creative);

private:
    void add_stars(const BadgeStyle& style, double rating);
    void add_users(const BadgeStyle& style, double users);
};

}  // namespace ads::house
