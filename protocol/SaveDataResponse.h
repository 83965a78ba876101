// Answer to "autoSaveKelso": whether the save was refused and whether a purchase waits to be credited.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network {

struct SaveDataResponse {
    bool error = false;
    bool donate = false;

    static constexpr auto Members() {
        return std::tuple{Structures::Member<SaveDataResponse, bool>{"error", &SaveDataResponse::error},
                          Structures::Member<SaveDataResponse, bool>{"donate", &SaveDataResponse::donate}};
    }
};

} // namespace Orvelle::Components::Session::Network
