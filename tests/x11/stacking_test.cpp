// The raises that bring the server's stacking order to the window layer's.
#include "platform/backend/x11/stacking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/x11/x11_fixture.h"

namespace platform::x11 {
namespace {

using x11test::SurfaceId;
using Ids = std::vector<int>;

std::vector<HWND> Handles(const Ids& ids) {
  std::vector<HWND> handles;
  for (int id : ids) handles.push_back(SurfaceId(id));
  return handles;
}

std::string Named(const Ids& ids) {
  std::string text;
  for (int id : ids) text += std::to_string(id) + " ";
  return text;
}

// Surfaces 1, 2 and 3 created in turn stand on the server as 3 2 1 (front first).
TEST(Stacking, TheFewestRaisesBringTheLayersOrder) {
  const struct {
    Ids layer;   // front first
    Ids raises;  // in turn
  } cases[] = {
      {{3, 2, 1}, {3}},     // already so: the front one still comes above other programs
      {{2, 3, 1}, {2}},     // one from the middle to the front
      {{1, 2, 3}, {2, 1}},  // all the other way round
      {{1, 3, 2}, {1}},     // one from the back to the front
      {{3, 1, 2}, {1, 3}},  // one from the back to the middle
      {{1}, {1}},           // those not listed stay behind, in their order
      {{9, 1, 8}, {1}},     // unknown surfaces are left out
      {{1, 1, 3, 2}, {1}},  // a surface listed twice stands at its first place
      {{}, {3}},            // an empty list changes nothing
  };
  for (const auto& c : cases) {
    Stacking stacking;
    for (int id : {1, 2, 3}) stacking.Created(SurfaceId(id));
    EXPECT_EQ(stacking.RaisesFor(Handles(c.layer)), Handles(c.raises)) << Named(c.layer);
  }
}

TEST(Stacking, RaisesAreRememberedAndDestroyedSurfacesForgotten) {
  Stacking stacking;
  for (int id : {1, 2, 3}) stacking.Created(SurfaceId(id));
  EXPECT_EQ(stacking.RaisesFor(Handles({1, 3, 2})), Handles({1}));
  EXPECT_EQ(stacking.RaisesFor(Handles({1, 3, 2})), Handles({1}));
  stacking.Destroyed(SurfaceId(3));
  EXPECT_EQ(stacking.RaisesFor(Handles({2, 1})), Handles({2}));
  stacking.Created(SurfaceId(4));  // in front, where the server puts it
  EXPECT_EQ(stacking.RaisesFor(Handles({2, 4, 1})), Handles({2}));
  EXPECT_EQ(stacking.RaisesFor(Handles({1, 4, 2})), Handles({4, 1}));
  EXPECT_TRUE(Stacking().RaisesFor(Handles({1})).empty());
}

// A window manager's order takes the places its surfaces held; the raises then start from it.
TEST(Stacking, AWindowManagersOrderIsTakenOverAndToldApartFromTheOneAskedFor) {
  const struct {
    Ids observed;  // front first
    bool news;
    Ids raises;  // for the layer's order 1 2 3 afterwards
  } cases[] = {
      {{3, 2, 1}, false, {2, 1}},  // as the raises left it
      {{1, 2, 3}, true, {1}},      // all the other way round: only the front one is raised
      {{1, 3}, true, {1}},         // 2, not listed, keeps its place between them
      {{9, 2}, false, {2, 1}},     // unknown surfaces are left out
  };
  for (const auto& c : cases) {
    Stacking stacking;
    for (int id : {1, 2, 3}) stacking.Created(SurfaceId(id));
    EXPECT_EQ(stacking.Observed(Handles(c.observed)), c.news) << Named(c.observed);
    EXPECT_EQ(stacking.RaisesFor(Handles({1, 2, 3})), Handles(c.raises)) << Named(c.observed);
  }
}

}  // namespace
}  // namespace platform::x11
