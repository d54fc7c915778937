/*
 * Checks the Lua surface of UmengProxy: scripts call its operations, and the log of the analytics
 * simulator shows which SDK call each one became. It covers enumeration arguments, optional
 * arguments and the choice between the CustomEvent variants by argument type. Init takes its key
 * from the installed configuration, so the fixture configures first.
 */
#include <gtest/gtest.h>

#include "sdk_fixture.h"

namespace velmor {
namespace {

class UmengScripts : public test::SdkLuaTest {
  protected:
    UmengScripts() { Configure(); }
};

TEST_F(UmengScripts, OperationsAndEnumerationsUnderTheirNames) {
    Run(R"(
        umeng = UmengProxy.Instance
        umeng:Init('10000')
        umeng:ProfileSignIn('u1')
        umeng:ProfileSignIn('u1', 'google')
        umeng:OnGetBonus(5, UmengProxy.BonusSource.Source3)
        umeng:OnPay(6.5, 60, 'Source2')
        umeng:BuyItem('potion', 2, 1.5)
        device = umeng:GetDeviceId()
    )");
    EXPECT_EQ(analytics->appKey(), test::kAndroidKey);
    EXPECT_TRUE(log.Has("analytics sdk simulator: ProfileSignIn u1"));
    EXPECT_TRUE(log.Has("analytics sdk simulator: ProfileSignIn u1 provider google"));
    EXPECT_TRUE(log.Has("analytics sdk simulator: Bonus coin 5 source Source3"));
    // The source was given as the string 'Source2', so an enumeration argument may be a member or
    // its name. The bare number 11 is refused further down.
    EXPECT_TRUE(log.Has("analytics sdk simulator: Pay cash 6.5 source Source2 coin 60"));
    EXPECT_TRUE(log.Has("analytics sdk simulator: Use item potion amount 2 price 1.5"));
    EXPECT_EQ(Eval<std::string>("device"), SimulatedSdkAnswers::Analytics{}.deviceInfo);
    EXPECT_NE(ErrorOf("umeng:OnGetBonus(5, 11)"), "");
}

TEST_F(UmengScripts, CustomEventIsRoutedByItsSecondArgument) {
    Run(R"(
        UmengProxy.Instance:CustomEvent('a', false)
        UmengProxy.Instance:CustomEvent('b', 'label')
        UmengProxy.Instance:CustomEvent('c', {hp = 0, name = 'dragon', [2] = 'x'})
    )");
    EXPECT_TRUE(log.Has("analytics sdk simulator: Event a"));
    EXPECT_TRUE(log.Has("analytics sdk simulator: Event b label label"));
    // Number keys and values become text, and the entries are listed in key order: "2" comes
    // before "hp" and "name".
    EXPECT_TRUE(log.Has("analytics sdk simulator: Event c {2=x, hp=0, name=dragon}"));
    EXPECT_EQ(ErrorOf("UmengProxy.Instance:CustomEvent('d', {hp = {}})"),
              "UmengProxy.CustomEvent: the table's keys and values must be strings or numbers, "
              "not table");
    // The nested table is refused while the arguments are converted, so no part of the event
    // reaches the SDK.
    EXPECT_FALSE(log.Mentions("Event d"));
}

}  // namespace
}  // namespace velmor
