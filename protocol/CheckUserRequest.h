// Body of "checkUser": identifies the player by the play id the game stored from the last answer.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network::Structures
{

struct CheckUserRequest
{
    std::string platform;
    std::string data;
    bool auth = false;
    std::string pushToken;
    std::string login;

    static constexpr auto Members()
    {
        return std::tuple{
            Structures::Member<CheckUserRequest, std::string>{"platform", &CheckUserRequest::platform},
            Structures::Member<CheckUserRequest, std::string>{"data", &CheckUserRequest::data},
            Structures::Member<CheckUserRequest, bool>{"auth", &CheckUserRequest::auth},
            Structures::Member<CheckUserRequest, std::string>{"pushToken", &CheckUserRequest::pushToken},
            Structures::Member<CheckUserRequest, std::string>{"login", &CheckUserRequest::login}};
    }
};

} // namespace Orvelle::Components::Session::Network::Structures
