#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace veltra {

// The inhibitors that programs hold through the screen-saver service: each
// has a cookie, handed to the program that asked, and the bus name of that
// program, so that a program that leaves the bus (a crashed player, say) no
// longer holds the saver back.
class InhibitorList {
public:
    // A new inhibitor of `owner`; its cookie is never 0 and never one in use.
    uint32_t Add(const std::string& owner);
    // Ends the inhibitor of that cookie, if `owner` holds it. Whether it did.
    bool Remove(uint32_t cookie, const std::string& owner);
    // Ends every inhibitor of `owner`.
    void RemoveAllOf(const std::string& owner);
    // Whether `owner` holds any inhibitor (whose leaving must be watched).
    bool Holds(const std::string& owner) const;
    bool Empty() const { return owners_.empty(); }

private:
    std::map<uint32_t, std::string> owners_;  // by cookie
    uint32_t lastCookie_ = 0;
};

}  // namespace veltra
