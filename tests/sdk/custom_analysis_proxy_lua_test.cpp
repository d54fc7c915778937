/*
 * Drives CustomAnalysisProxy from Lua: one test reads and overwrites its event-name fields, the
 * other sends two events to a loopback HTTP server and inspects the bodies that arrive. Configure
 * has to come before Init, which derives the address from the installed host. Requests finish
 * while frames run, so results are read after the loading list has drained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/http/coroutine_replacer.h"
#include "sdk/custom_analysis_proxy.h"
#include "sdk_fixture.h"
#include "support/loopback_server.h"

namespace velmor {
namespace {

class CustomAnalysisScripts : public test::SdkLuaTest {
  protected:
    // The event name is static, so the script's 'named' would outlive this test and reach later
    // ones in the same process.
    ~CustomAnalysisScripts() override {
        CustomAnalysisProxy::EVENT_CREATE_NAME_OVER = "create_name_over";
    }
};

TEST_F(CustomAnalysisScripts, EventNamesAreClassFieldsTheScriptsMayChange) {
    EXPECT_EQ(Eval<std::string>("CustomAnalysisProxy.EVENT_WATCH_FIRST_BATTLE_OVER"),
              "first_battle_play_over");
    EXPECT_EQ(Eval<std::string>("CustomAnalysisProxy.EVENT_HOT_FIX_FINISHED"), "hotfix_finished");
    Run("CustomAnalysisProxy.EVENT_CREATE_NAME_OVER = 'named'");
    EXPECT_EQ(CustomAnalysisProxy::EVENT_CREATE_NAME_OVER, "named");
}

TEST_F(CustomAnalysisScripts, ScriptsInitAndSend) {
    test::LoopbackServer server{test::LoopbackServer::Options{.keepAliveSeconds = 0}};
    server.ServeStatus("/dateCount/quick/log.php", 200);
    Configure(server.Url(""));
    Run(R"(
        analysis = CustomAnalysisProxy.Instance
        analysis:Init('10000', SDKSystem.QUICK)
        analysis:SetUserId('u1')
        analysis:SetDevice('desk')
        analysis:SendCustomEvent(CustomAnalysisProxy.EVENT_LOGIN_ACCOUNT_SUCCESS)
        analysis:SendCustomEvent(nil)
    )");
    RunUntil([] { return CoroutineReplacer::Instance()->LoadingList.empty(); });
    ASSERT_EQ(server.requestCount(), 2u);
    std::vector<std::string> names;
    for (const auto& request : server.requests()) {
        EXPECT_NE(request.body.find(R"("PlatformId":"10000","UserId":"u1","Device":"desk"})"),
                  std::string::npos);
        // The cut runs from the key to the next comma, which works because neither event name
        // contains one.
        auto start = request.body.find("\"EventName\"");
        names.push_back(request.body.substr(start, request.body.find(',', start) - start));
    }
    // The two requests may arrive in either order, hence the sort. The nil event travels as an
    // empty name and sorts first, since a quote character is lower than the "l" of login.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{R"("EventName":"")",
                                               R"("EventName":"login_account_success")"}));
}

}  // namespace
}  // namespace velmor
