/*
 * Keeps a map from cookie to owner; the queries and removals by owner scan its values, so one
 * owner may have several entries.
 */
#include "inhibitor_list.h"

#include <algorithm>

namespace veltra {

uint32_t InhibitorList::Add(const std::string& owner) {
    // Unsigned, so after 4294967295 the count wraps to 0, which is skipped along with cookies
    // still held.
    do ++lastCookie_;
    while (lastCookie_ == 0 || owners_.contains(lastCookie_));
    owners_.emplace(lastCookie_, owner);
    return lastCookie_;
}

bool InhibitorList::Remove(uint32_t cookie, const std::string& owner) {
    const auto found = owners_.find(cookie);
    if (found == owners_.end() || found->second != owner) return false;
    owners_.erase(found);
    return true;
}

void InhibitorList::RemoveAllOf(const std::string& owner) {
    std::erase_if(owners_, [&](const auto& entry) { return entry.second == owner; });
}

bool InhibitorList::Holds(const std::string& owner) const {
    return std::any_of(owners_.begin(), owners_.end(), [&](const auto& entry) { return entry.second == owner; });
}

}  // namespace veltra
