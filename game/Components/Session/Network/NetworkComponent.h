// The game server's only client: identifies the player, loads and saves the session, reports the new day,
// claims the newcomer reward and confirms diamond purchases. Every operation is one JSON POST to the base
// address + "/" + its postfix; a failed request fails the operation with that address, a blank and the
// transport's error.
#pragma once

#include "engine/core/Component.h"
#include "engine/net/HttpResponse.h"
#include "engine/routine/Task.h"
#include "game/Components/Session/Network/IServerTransport.h"
#include "game/Components/Session/Network/RequestError.h"
#include "protocol/BasicResponse.h"
#include "protocol/CheckUserResponse.h"
#include "protocol/GetDonateResponse.h"
#include "protocol/JsonCodec.h"
#include "protocol/LoadDataResponse.h"
#include "protocol/SaveDataResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvelle::Model
{
class GameSession;
} // namespace Orvelle::Model

namespace Orvelle::Components::Session::Network
{

class NetworkComponent : public Engine::Component
{
public:
    static constexpr const char* HashKey = "hash";
    static constexpr const char* Platform = "android";
    static constexpr const char* ContentType = "application/json; charset=UTF-8";

    // Settings of the session object.
    void SetUrl(std::string url);
    const std::string& Url() const { return _url; }
    // The server inside this process, which answers the addresses under its base address without HTTP; null:
    // everything goes over HTTP.
    void SetTransport(std::shared_ptr<IServerTransport> transport) { _transport = std::move(transport); }
    void SetGameSession(Model::GameSession* gameSession) { _gameSession = gameSession; }
    void SetAuth(bool auth) { _auth = auth; }
    void SetPushToken(std::string token) { _pushToken = std::move(token); }
    // Ten digits sent as the check-user push token.
    void SetFixedPushToken(std::string token) { _fixedPushToken = std::move(token); }
    // Opens the donate window; until the window exists the wish is logged once and dropped.
    void SetOpenDonateWindow(std::function<void()> open) { _openDonateWindow = std::move(open); }

    // Reads the stored "hash", asks the server who the player is and stores the hash it answers. An answer
    // with its error set or without a hash fails (RequestError) and leaves the stored hash as it was.
    Engine::Task<CheckUserResponse> CheckUser();
    // Fails (RequestError) for an empty hash, a player the server does not know (404) and a refusal.
    Engine::Task<LoadDataResponse> LoadData(std::string hash);
    // Sends the current session; runs on its own. A waiting purchase opens the donate window when the
    // player is not busy with a window or a tutorial.
    void SaveData();
    void TakeNewbieReward();
    Engine::Task<GetDonateResponse> GetDonate();
    Engine::Task<BasicResponse> NewDay();
    // Confirms a purchase with its receipt, then saves; runs on its own.
    void CallbackPay(int package, std::string receipt);

    const std::string& PlayId() const { return _playId; }
    // Operations that ran on their own and failed (each also went to the log).
    int FailedCount() const { return _failedCount; }

    // One POST of an encoded body; the answer decoded as TResponse.
    template <class TResponse> Engine::Task<TResponse> SendPostRequest(std::string postfix, std::string body)
    {
        const std::string address = _url + "/" + postfix;
        std::string text = co_await Post(address, std::move(body));
        std::string error;
        auto decoded = Structures::JsonCodec::Decode<TResponse>(text, &error);
        if (!decoded)
            throw RequestError(address + " " + error);
        co_return std::move(*decoded);
    }

private:
    // The answer's body, or a RequestError.
    Engine::Task<std::string> Post(std::string address, std::string body);
    // The whole answer, whatever its status; a RequestError only when there is no HTTP client.
    Engine::Task<Engine::HttpResponse> Exchange(std::string address, std::string body);
    // True for a JSON object whose "error" member is true.
    static bool IsRefusal(const std::string& text);
    void GetPlayId();
    std::string BasicBody() const;
    Engine::Routine SaveDataRoutine(std::string body);
    Engine::Routine TakeNewbieRewardRoutine(std::string body);
    Engine::Routine CallbackPayRoutine(std::string body);
    void ReportFailure(const std::exception& error);

    std::string _url;
    std::shared_ptr<IServerTransport> _transport;
    Model::GameSession* _gameSession = nullptr;
    std::string _playId;
    bool _auth = false;
    std::string _pushToken;
    std::string _fixedPushToken = "0000000000";
    std::function<void()> _openDonateWindow;
    int _failedCount = 0;
};

} // namespace Orvelle::Components::Session::Network
