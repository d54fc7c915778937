#pragma once

namespace velmor {

class LuaEnv;

// EncryptionCreator (the script-code cipher) and RSAHelper (texts for the peer, blocks
// for the game) for scripts: classes of static functions, used through the class.
void RegisterEncryptionCreator(LuaEnv& env);
void RegisterRSAHelper(LuaEnv& env);

}  // namespace velmor
