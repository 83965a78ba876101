/*
 * Turns session operations into JSON POSTs, and their answers into typed results or a
 * RequestError. Requests pass through Exchange, which picks the in-process transport or the HTTP
 * client; Post adds the success check and SendPostRequest the decoding, while LoadData calls
 * Exchange itself to see the status. CheckUser, LoadData, GetDonate and NewDay pass failures to
 * the awaiting caller, whereas SaveData, TakeNewbieReward and CallbackPay start routines that
 * catch and count them. Operations that read the session need SetGameSession to have been called
 * first.
 */
#include "game/Components/Session/Network/NetworkComponent.h"

#include "engine/core/Assert.h"
#include "engine/net/HttpClient.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "game/Components/Session/Save/SaveDataComponent.h"
#include "game/Components/Session/Save/SaveJson.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Model/GameSession.h"
#include "game/Utils/Cameras/InterfaceState.h"
#include "protocol/BasicRequest.h"
#include "protocol/CallbackPayRequest.h"
#include "protocol/CheckUserRequest.h"
#include "protocol/LoadDataRequest.h"
#include "protocol/TakenNewbieRewardRequest.h"

namespace Orvelle::Components::Session::Network
{

using Structures::JsonCodec;

void NetworkComponent::SetUrl(std::string url)
{
    // The base address is configured without a trailing "/"; one left there would double it.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    _url = std::move(url);
}

Engine::Task<std::string> NetworkComponent::Post(std::string address, std::string body)
{
    // The address is copied rather than moved, because the error text below still needs it.
    auto response = co_await Exchange(address, std::move(body));
    // Status 0 means that no answer came back, and the second argument passes that on as NoAnswer.
    if (!response.success)
        throw RequestError(address + " " + response.error, response.status == 0);
    co_return std::move(response.text);
}

Engine::Task<Engine::HttpResponse> NetworkComponent::Exchange(std::string address, std::string body)
{
    // The added "/" makes the base match only as a whole: without it a base ending in port 80
    // would also match an address on port 8080. Searching at position 0 tests just the start of
    // the address.
    if (_transport && address.rfind(_transport->BaseUrl() + "/", 0) == 0)
        co_return co_await _transport->Post(std::move(address), std::move(body));
    // A missing client is reported with NoAnswer set, just like a lost connection.
    if (!Engine::HttpClient::HasCurrent())
        throw RequestError(address + " no HTTP client", true);
    std::vector<std::pair<std::string, std::string>> headers;
    headers.emplace_back("Content-Type", ContentType);
    co_return co_await Engine::HttpClient::Current().Post(address, std::move(body), std::move(headers));
}

bool NetworkComponent::IsRefusal(const std::string& text)
{
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so is no refusal; LoadData then fails on it in its decoder.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    const auto error = json.find("error");
    // Only the boolean true is a refusal; an error member holding 1 or a string is not.
    return error != json.end() && error->is_boolean() && error->get<bool>();
}

void NetworkComponent::GetPlayId()
{
    _playId = Engine::StoredSettings::I().GetString(HashKey, "");
}

Engine::Task<CheckUserResponse> NetworkComponent::CheckUser()
{
    GetPlayId();
    Structures::CheckUserRequest request;
    request.platform = Platform;
    request.data = _playId;
    request.auth = _auth;
    request.pushToken = _fixedPushToken;
    request.login = "";
    auto response = co_await SendPostRequest<CheckUserResponse>("checkUser", JsonCodec::Encode(request));
    // A refusal or an answer without a play id keeps the stored one: storing "" would make the next start a
    // new player and lose this one's progress.
    if (response.error)
        throw RequestError(_url + "/checkUser the server refused to identify the player");
    if (response.hash.empty())
        throw RequestError(_url + "/checkUser the answer carries no play id");
    Engine::StoredSettings::I().SetString(HashKey, response.hash);
    co_return response;
}

Engine::Task<LoadDataResponse> NetworkComponent::LoadData(std::string hash)
{
    const std::string address = _url + "/loadDataKelso";
    if (hash.empty())
        throw RequestError(address + " there is no play id to load");
    Structures::LoadDataRequest request;
    request.hash = std::move(hash);
    auto response = co_await Exchange(address, JsonCodec::Encode(request));
    // This comes before the general success check so that an unknown player gets a message of its
    // own; other failures fall through to the next test.
    if (response.status == 404)
        throw RequestError(address + " the server does not know this player (" + response.error + ")");
    if (!response.success)
        throw RequestError(address + " " + response.error, response.status == 0);
    // The load answer has no error member of its own; a refusal must not pass for a player without a session.
    if (IsRefusal(response.text))
        throw RequestError(address + " the server refused to load the player");
    std::string error;
    auto decoded = JsonCodec::Decode<LoadDataResponse>(response.text, &error);
    if (!decoded)
        throw RequestError(address + " " + error);
    co_return std::move(*decoded);
}

std::string NetworkComponent::BasicBody() const
{
    ORVELLE_ASSERT(_gameSession && "the client sits on the session root");
    const auto& user = _gameSession->User();
    Structures::BasicRequest request;
    request.id = user.Id;
    request.hash = user.Hash;
    request.counter = user.Counter;
    return JsonCodec::Encode(request);
}

void NetworkComponent::SaveData()
{
    ORVELLE_ASSERT(_gameSession && "the client sits on the session root");
    // The body is encoded before the routine starts, so the request carries the session as it
    // stood at this call, whatever changes while the answer is awaited.
    const std::string body = SaveJson::Encode(ToRecord(*_gameSession));
    // The session record does not carry the free-money timers: keep them here, right after building it.
    auto& settings = Engine::StoredSettings::I();
    settings.SetInt(SaveDataComponent::Keys::SheepFreeSoftTimer,
                    _gameSession->SheepFarm().FreeSoftTimer.Value());
    settings.SetInt(SaveDataComponent::Keys::ChickenFreeSoftTimer,
                    _gameSession->ChickenFarm().FreeSoftTimer.Value());
    settings.SetInt(SaveDataComponent::Keys::CowFreeSoftTimer, _gameSession->CowFarm().FreeSoftTimer.Value());
    Engine::Component::StartRoutine(SaveDataRoutine(body));
}

Engine::Routine NetworkComponent::SaveDataRoutine(std::string body)
{
    try
    {
        auto response = co_await SendPostRequest<SaveDataResponse>("autoSaveKelso", std::move(body));
        // The screen state is read after the answer has arrived, so a window or tutorial opened
        // during the request also holds the donate window back.
        const auto& screen = Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld());
        if (response.donate && !screen.Modal && !screen.Tutorial)
        {
            if (_openDonateWindow)
                _openDonateWindow();
            else
                Engine::Log::Once("network.donate-window",
                                  "a purchase waits to be credited, but there is no donate window yet");
        }
    }
    catch (const std::exception& error)
    {
        // The routine has no awaiting caller to receive the exception, so it ends here; the save
        // is not tried again from this point.
        ReportFailure(error);
    }
}

void NetworkComponent::TakeNewbieReward()
{
    ORVELLE_ASSERT(_gameSession && "the client sits on the session root");
    Structures::TakenNewbieRewardRequest request;
    request.hash = _gameSession->User().Hash;
    Engine::Component::StartRoutine(TakeNewbieRewardRoutine(JsonCodec::Encode(request)));
}

Engine::Routine NetworkComponent::TakeNewbieRewardRoutine(std::string body)
{
    try
    {
        co_await SendPostRequest<BasicResponse>("takenNewbieReward", std::move(body));
    }
    catch (const std::exception& error)
    {
        ReportFailure(error);
    }
}

Engine::Task<GetDonateResponse> NetworkComponent::GetDonate()
{
    co_return co_await SendPostRequest<GetDonateResponse>("getDonate", BasicBody());
}

Engine::Task<BasicResponse> NetworkComponent::NewDay()
{
    co_return co_await SendPostRequest<BasicResponse>("newDay", BasicBody());
}

void NetworkComponent::CallbackPay(int package, std::string receipt)
{
    ORVELLE_ASSERT(_gameSession && "the client sits on the session root");
    // The request is filled and encoded before the routine starts, so a counter that changes later
    // does not alter what is sent.
    const auto& user = _gameSession->User();
    Structures::CallbackPayRequest request;
    request.id = user.Id;
    request.hash = user.Hash;
    request.counter = user.Counter;
    request.receipt = std::move(receipt);
    request.packId = package;
    Engine::Component::StartRoutine(CallbackPayRoutine(JsonCodec::Encode(request)));
}

Engine::Routine NetworkComponent::CallbackPayRoutine(std::string body)
{
    bool confirmed = false;
    try
    {
        co_await SendPostRequest<BasicResponse>("callbackPayKelso", std::move(body));
        confirmed = true;
    }
    catch (const std::exception& error)
    {
        ReportFailure(error);
    }
    // The save starts only once the confirmation request has completed without an exception; after
    // a failure no save is started from here.
    if (confirmed)
        SaveData();
}

// Only the self-running routines call this, so failures of awaited operations are not in the
// count.
void NetworkComponent::ReportFailure(const std::exception& error)
{
    ++_failedCount;
    Engine::Log::Line(error.what());
}

} // namespace Orvelle::Components::Session::Network
