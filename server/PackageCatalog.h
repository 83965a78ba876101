// The diamond packs a purchase may name: read from the game definitions (PackagesSettings.Packages[] with
// Id, Diamonds and Bonus), so the server grants exactly what the shop shows.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Orvelle::Server
{

class PackageCatalog
{
public:
    struct Pack
    {
        int id = 0;
        int diamonds = 0; // Diamonds + Bonus: what one purchase grants
    };

    // Reads the definitions file at path; false with *error when it cannot be read or holds no valid pack.
    bool Load(const std::string& path, std::string* error);
    // Same from the file's text.
    bool LoadText(const std::string& text, std::string* error);
    void Add(Pack pack) { _packs[pack.id] = pack; }

    std::optional<Pack> Find(int id) const;
    std::size_t Size() const { return _packs.size(); }

private:
    std::map<int, Pack> _packs;
};

} // namespace Orvelle::Server
