#include "core/app/SceneDelegate.h"

#include "tests/core/app/AppTest.h"

namespace vitrelle {
namespace {

TEST(Link, anyText_givesItsHostAndLastComponent) {
  struct Case {
    const char* url;
    std::optional<std::string> host;
    const char* last;
  };
  const Case cases[] = {
      {"vitrelle://support/widget-label", "support", "widget-label"},
      {"vitrelle://Support/a/b/Widget-No-Data", "Support", "Widget-No-Data"},
      {"vitrelle://support/widget-label/", "support", "widget-label"},
      {"vitrelle://support/widget%2Dlabel?x=/y#z/w", "support", "widget-label"},
      {"vitrelle://user:word@support:80/a%", "support", "a%"},
      {"vitrelle://support", "support", ""},
      {"vitrelle://support/", "support", "/"},
      {"vitrelle://clickwidget?slot=3", "clickwidget", ""},
      {"vitrelle:///widget-label", std::nullopt, "widget-label"},
      {"vitrelle:support/widget-label", std::nullopt, ""},
      {"://support", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"vitrelle://%zz/%2", "%zz", "%2"},
  };
  for (const Case& c : cases) {
    const Link link = Link::parse(c.url);
    EXPECT_EQ(link.host, c.host) << c.url;
    EXPECT_EQ(link.lastPathComponent, c.last) << c.url;
  }
}

class SceneDelegateTest : public test::AppTest {
 protected:
  std::optional<std::int64_t> sheetOf(const char* url) {
    surroundings.posted.clear();
    const Link link = Link::parse(url);
    delegate.openLinks({&link, 1});
    if (surroundings.posted.empty()) return std::nullopt;
    EXPECT_EQ(surroundings.posted.size(), 1U);
    EXPECT_EQ(surroundings.posted[0].name, "notification_name");
    return surroundings.posted[0].userInfo.at("deeplink");
  }
  const SceneDelegate delegate{platform};
};

TEST_F(SceneDelegateTest, supportLinks_passTheirSheetOn) {
  EXPECT_EQ(sheetOf("vitrelle://support/perspective-zoom"), 6);
  EXPECT_EQ(sheetOf("vitrelle://support/widget-refreshing"), 7);
  EXPECT_EQ(sheetOf("vitrelle://support/a/b/widget-no-data"), 8);
  EXPECT_EQ(sheetOf("vitrelle://support/WIDGET-LABEL"), 9);
  EXPECT_EQ(sheetOf("vitrelle://support/else"), 10);
  EXPECT_EQ(sheetOf("vitrelle://support"), 10);
  EXPECT_EQ(sheetOf("vitrelle://Support/widget-label"), std::nullopt);
  EXPECT_EQ(sheetOf("vitrelle://other/widget-label"), std::nullopt);
  delegate.openLinks({});
  EXPECT_TRUE(surroundings.posted.empty());
}

TEST_F(SceneDelegateTest, widgetTaps_suspendWhenTheUserWishes) {
  const Link tap = Link::parse("vitrelle://clickwidget");
  delegate.willConnect({&tap, 1});
  delegate.openLinks({&tap, 1});
  EXPECT_EQ(surroundings.suspensions, 0);
  defaults.values(Suite::group)["quitIfWidgetClicked"] = true;
  delegate.willConnect({&tap, 1});
  EXPECT_EQ(surroundings.suspensions, 1);
  delegate.openLinks({&tap, 1});
  EXPECT_EQ(surroundings.suspensions, 2);
}

TEST_F(SceneDelegateTest, start_startsTheKitAndSetsTheDestinationAndIgnoresHelp) {
  EXPECT_TRUE(AppDelegate(platform).didFinishLaunching());
  EXPECT_EQ(surroundings.kitStarts, 1);
  const Link help = Link::parse("vitrelle://support/widget-label");
  delegate.willConnect({&help, 1});
  EXPECT_TRUE(surroundings.posted.empty());
  EXPECT_EQ(defaults.values(Suite::standard).at("destination"), StoreValue(std::string("home")));
}

} // namespace
} // namespace vitrelle
