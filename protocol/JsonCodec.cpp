// Parsing outside JSON text with size and depth bounds.
#include "protocol/JsonCodec.h"

namespace Orvelle::Components::Session::Network::Structures
{

namespace
{

struct TooDeep
{
};

} // namespace

std::optional<JsonCodec::Json> JsonCodec::Parse(std::string_view text, std::string* error,
                                                const Limits& limits)
{
    if (text.size() > limits.maxBytes)
    {
        SetError(error, "JSON text larger than " + std::to_string(limits.maxBytes) + " bytes");
        return std::nullopt;
    }
    const int maxDepth = limits.maxDepth;
    // depth counts the containers already open around the one that starts.
    auto guard = [maxDepth](int depth, Json::parse_event_t event, Json&)
    {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxDepth)
        {
            throw TooDeep{};
        }
        return true;
    };
    try
    {
        return Json::parse(text.begin(), text.end(), guard);
    }
    catch (const TooDeep&)
    {
        SetError(error, "JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    catch (const Json::parse_error& e)
    {
        // The reader's own message quotes the text around the fault, which may be a player's hash: only the
        // kind of fault and its byte offset are told.
        SetError(error, "invalid JSON: syntax error at byte " + std::to_string(e.byte));
    }
    catch (const Json::out_of_range&)
    {
        SetError(error, "invalid JSON: a number out of range");
    }
    catch (const Json::exception& e)
    {
        SetError(error, "invalid JSON: error " + std::to_string(e.id));
    }
    return std::nullopt;
}

} // namespace Orvelle::Components::Session::Network::Structures
