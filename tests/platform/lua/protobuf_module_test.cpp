/*
 * Drives the protobuf.c Lua module from scripts and checks the outcome from C++. The fixture
 * registers a descriptor set read from disk, so message types are known by full name before a test
 * body runs. Round-trip tests encode a Lua table to bytes, decode them into a new table and read
 * single values with Eval; failure tests compare whole error messages. Results pass between Run
 * and Eval through Lua globals such as pb and p.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "lua_test_fixture.h"

namespace velmor {
namespace {

class ProtobufModule : public test::LuaFixture {
  protected:
    // The file is binary, so it is read without newline translation and handed to Lua as one
    // string. The global stays set because a later test registers it again.
    void SetUp() override {
        std::ifstream file(LUA_TEST_DESCRIPTORS, std::ios::binary);
        ASSERT_TRUE(file) << LUA_TEST_DESCRIPTORS;
        std::stringstream bytes;
        bytes << file.rdbuf();
        env->Globals().Set("descriptors", bytes.str());
        Run("pb = require('protobuf.c'); pb.register(descriptors)");
    }
};

TEST_F(ProtobufModule, EncodesAndDecodesNestedRepeatedEnumsAndSixtyFourBitIntegers) {
    // The id is 2^53 + 1, which a double cannot hold: a trip through one would give
    // 9007199254740992. The second card gives its suit as the number 2, and decoding must turn
    // that into the name SPADES.
    Run(R"(
        local bytes = pb.encode('velmor.test.Player', {
            user_id = 9007199254740993, name = 'ann', online = true, rating = 2.5,
            hand = {{id = 1, suit = 'HEARTS'}, {id = 2, suit = 2}},
            scores = {3, 1, 4}, favourite = {id = 7}, avatar = '\0\255',
            big = -1, stats = {wins = 3, losses = 1}, level = 0, phone = '555', delta = -5,
        })
        p = pb.decode('velmor.test.Player', bytes)
    )");
    EXPECT_EQ(Eval<int64_t>("p.user_id"), 9007199254740993);
    EXPECT_EQ(Eval<std::string>("p.name"), "ann");
    EXPECT_TRUE(Eval<bool>("p.online"));
    EXPECT_EQ(Eval<double>("p.rating"), 2.5);
    EXPECT_EQ(Eval<std::string>("p.hand[1].suit .. p.hand[2].suit .. #p.hand"), "HEARTSSPADES2");
    EXPECT_EQ(Eval<std::string>("table.concat(p.scores, ',')"), "3,1,4");
    EXPECT_EQ(Eval<int>("p.favourite.id"), 7);
    EXPECT_EQ(Eval<std::string>("p.favourite.suit"), "SUIT_NONE");
    // The length is given because the value starts with a NUL, where a plain C string would end.
    EXPECT_EQ(Eval<std::string>("p.avatar"), std::string("\0\xff", 2));
    EXPECT_EQ(Eval<int64_t>("p.big"), -1) << "uint64 keeps its bits";
    EXPECT_EQ(Eval<int>("p.stats.wins * 10 + p.stats.losses"), 31);
    EXPECT_EQ(Eval<int>("p.level"), 0) << "a set optional field is present even at its default";
    EXPECT_EQ(Eval<std::string>("p.phone"), "555");
    EXPECT_TRUE(Eval<bool>("p.email == nil")) << "the unset member of a oneof is absent";
    EXPECT_EQ(Eval<int64_t>("p.delta"), -5);
}

TEST_F(ProtobufModule, UnsetFieldsReadAsDefaultsUnlessTheyHavePresence) {
    // Zero bytes are a valid encoding of a message with no field set, so this decodes instead of
    // failing.
    Run("p = pb.decode('velmor.test.Player', '')");
    EXPECT_EQ(Eval<int>("p.user_id"), 0);
    EXPECT_EQ(Eval<std::string>("p.name"), "");
    EXPECT_EQ(Eval<int>("#p.hand + #p.scores"), 0);
    EXPECT_TRUE(Eval<bool>("p.favourite == nil and p.level == nil and p.phone == nil"));
}

TEST_F(ProtobufModule, ErrorsNameTheUnknownTypeFieldOrMalformedInput) {
    // 1.5 fails as a non-integer, while 2^40 is a whole-valued float in Lua, so it passes that
    // check and fails on range. The three 255 bytes each carry the varint continuation bit, so the
    // first tag never ends.
    const std::pair<const char*, const char*> cases[] = {
        {"pb.encode('velmor.test.Nobody', {})", "unknown message type 'velmor.test.Nobody'"},
        {"pb.decode('Nope', '')", "unknown message type 'Nope'"},
        {"pb.encode('velmor.test.Player', {nickname = 'x'})",
         "unknown field 'nickname' in message velmor.test.Player"},
        {"pb.encode('velmor.test.Player', {hand = {{colour = 1}}})",
         "unknown field 'colour' in message velmor.test.Card"},
        {"pb.encode('velmor.test.Player', {hand = {{suit = 'CLUBS'}}})",
         "field 'suit' of velmor.test.Card: unknown value 'CLUBS' of enum velmor.test.Suit"},
        {"pb.encode('velmor.test.Player', {name = 5})",
         "field 'name' of velmor.test.Player: string expected, got number"},
        {"pb.encode('velmor.test.Player', {scores = {1.5}})",
         "field 'scores' of velmor.test.Player: integer expected, got number"},
        {"pb.encode('velmor.test.Player', {hand = {{id = 2^40}}})",
         "field 'id' of velmor.test.Card: integer 1099511627776 out of range"},
        {"pb.encode('velmor.test.Player', {[1] = 2})",
         "field names of velmor.test.Player must be strings, got number"},
        {"pb.decode('velmor.test.Player', '\\255\\255\\255')",
         "malformed bytes for message velmor.test.Player"},
        {"pb.register('not a descriptor set \\255')", "malformed FileDescriptorSet"},
        {"pb.encode('velmor.test.Player')",
         "bad argument #2 to 'encode' (table expected, got no value)"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(ErrorOf(call), message) << call;
}

TEST_F(ProtobufModule, SelfContainingTablesAreRefused) {
    // Finite nesting has to work, or the refusal below could come from the recursive type itself.
    EXPECT_EQ(Eval<int>("pb.decode('velmor.test.Node', pb.encode('velmor.test.Node', {child = "
                        "{child = {value = 3}}})).child.child.value"),
              3);
    // Here t is its own child, so without a depth limit the encoder would descend forever.
    EXPECT_EQ(ErrorOf("local t = {}; t.child = t; pb.encode('velmor.test.Node', t)"),
              "message velmor.test.Node nested too deep");
}

TEST_F(ProtobufModule, RegisteringTheSameSetAgainIsHarmless) {
    Run("pb.register(descriptors)");
    EXPECT_EQ(
        Eval<int>("pb.decode('velmor.test.Card', pb.encode('velmor.test.Card', {id = 4})).id"), 4);
}

}  // namespace
}  // namespace velmor
