/*
 * Binds GameClient to Lua and turns script strings into byte spans and back. Bytes that a script
 * passes to Send, SendMessage or DispatchProto reach the client as a view of the script's own
 * string, and a received body reaches the script function as a view of the client's buffer. No
 * bytes are copied here, so such a view must not be kept after the call it was made for. The
 * methods without strings of bytes are bound directly to the class.
 */
#include "net/game_client_lua.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "net/game_client.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

namespace {

// The span points into text and must not outlive it. The length comes from size(), so zero bytes
// inside a Lua string are kept.
ByteSpan BytesOf(std::string_view text) {
    return ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

using ScriptReceiveCallBack = std::function<void(uint32_t messageId, uint32_t sessionId,
                                                 uint32_t redId, std::string_view retMessage)>;

void SetCallbacks(GameClient& client, GameClient::ConnectStateConnected connected,
                  GameClient::ConnectStateDisconnected disconnected,
                  ScriptReceiveCallBack received) {
    GameClient::ReceiveMessageCallBack receive;
    // An empty script function must leave receive empty too. A lambda wrapped around it would look
    // like a set callback and throw std::bad_function_call at the first message.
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
        .Doc("The connection to the game server; its callbacks run on the main thread.")
        .Base<Component>()
        .Singleton()
        .Doc("The one game client.")
        .Method("SendConnect", &GameClient::SendConnect)
        .Doc("Connects to the server set by SetConfigs; does nothing while connected.")
        .Method("OnRemove", &GameClient::OnRemove)
        .Doc("Closes and drops the connection, then queues the disconnected callback.")
        .Method("IsConnected", &GameClient::IsConnected)
        .Doc("Whether the connection to the server is open.")
        .Method("IsConnectionValide", &GameClient::IsConnectionValide)
        .Doc("Whether the connection is open and the server has not closed its side.")
        .Method("Send",
                [](GameClient& client, uint16_t messageId, int64_t userId, uint32_t sessionId,
                   std::string_view msgBytes) {
                    // Lua integers are signed, so an id with its top bit set arrives negative. The
                    // cast keeps the 64 bits: -1 becomes 18446744073709551615.
                    client.Send(messageId, static_cast<uint64_t>(userId), sessionId,
                                BytesOf(msgBytes));
                })
        .Doc("Sends a message body in one frame headed by its message id, user id and session id.")
        .Method("SendMessage", [](GameClient& client,
                                  std::string_view bytes) { client.SendMessage(BytesOf(bytes)); })
        .Doc("Sends a whole frame as given, its 4-byte length prefix included.")
        .Method("OnConnect", &GameClient::OnConnect)
        .Doc("Queues the connected callback, as the connection does once it is made.")
        .Method("OnDisConnect", &GameClient::OnDisConnect)
        .Doc("Queues the disconnected callback, as the connection does once it is lost.")
        .Method("DispatchProto",
                [](GameClient& client, std::string_view bytes) {
                    // These bytes begin at the 10-byte header, without the length prefix that
                    // SendMessage expects.
                    client.DispatchProto(BytesOf(bytes));
                })
        .Doc("Queues an incoming message (10-byte header, then body) for the receive callback.")
        .Method("SetConfigs", &GameClient::SetConfigs)
        .Doc(
            "Sets host, port, unused buffer size and timeouts: connect (s), send and receive (ms).")
        .Method("SetCallbacks", &SetCallbacks)
        .Doc("Sets the functions called on connect, on disconnect and with each message received.");
}

}  // namespace velmor
