#include "net/game_client_lua.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "net/game_client.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

namespace {

ByteSpan BytesOf(std::string_view text) {
    return ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

using ScriptReceiveCallBack = std::function<void(uint32_t messageId, uint32_t sessionId,
                                                 uint32_t redId, std::string_view retMessage)>;

void SetCallbacks(GameClient& client, GameClient::ConnectStateConnected connected,
                  GameClient::ConnectStateDisconnected disconnected,
                  ScriptReceiveCallBack received) {
    GameClient::ReceiveMessageCallBack receive;
    if (received)
        receive = [received = std::move(received)](uint32_t messageId, uint32_t sessionId,
                                                   uint32_t redId, ByteSpan retMessage) {
            received(messageId, sessionId, redId,
                     std::string_view(reinterpret_cast<const char*>(retMessage.data()),
                                      retMessage.size()));
        };
    client.SetCallbacks(std::move(connected), std::move(disconnected), std::move(receive));
}

}  // namespace

void RegisterGameClient(LuaEnv& env) {
    env.Class<GameClient>("GameClient")
        .Base<Component>()
        .Singleton()
        .Method("SendConnect", &GameClient::SendConnect)
        .Method("OnRemove", &GameClient::OnRemove)
        .Method("IsConnected", &GameClient::IsConnected)
        .Method("IsConnectionValide", &GameClient::IsConnectionValide)
        .Method("Send",
                [](GameClient& client, uint16_t messageId, int64_t userId, uint32_t sessionId,
                   std::string_view msgBytes) {
                    client.Send(messageId, static_cast<uint64_t>(userId), sessionId,
                                BytesOf(msgBytes));
                })
        .Method("SendMessage", [](GameClient& client,
                                  std::string_view bytes) { client.SendMessage(BytesOf(bytes)); })
        .Method("OnConnect", &GameClient::OnConnect)
        .Method("OnDisConnect", &GameClient::OnDisConnect)
        .Method("DispatchProto",
                [](GameClient& client, std::string_view bytes) {
                    client.DispatchProto(BytesOf(bytes));
                })
        .Method("SetConfigs", &GameClient::SetConfigs)
        .Method("SetCallbacks", &SetCallbacks);
}

}  // namespace velmor
