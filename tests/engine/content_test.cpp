/*
 * Builds objects from YAML templates through the stage and checks both what comes out and how
 * faults are reported. The first test covers inheritance, parameters, repeats and overrides by
 * path, the second a rig, and the last feeds in one broken line at a time. A failed build must
 * throw a ContentError with its place and leave no object behind.
 */
#include <gmock/gmock.h>

#include "engine/probe.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace {

using Templates = support::Stage;

TEST_F(Templates, ExtendNestAndRepeat) {
  write("templates/cell", R"(
params: {number: 0, tag: plain}
tag: "${tag}-cell"
Probe: {numbers: [$number, 7], target: Icon}
children: {Icon: {position: [1, 2]}, Spare: {}})");
  Object& row = make(R"(
children:
  Cell${i}: {repeat: [1, 2], from: cell, with: {number: $i}}
  Cell2/Icon: {position: [5, 6]}
  Cell2/Spare: ~
  Odd${i}: {repeat: [{word: odd}], from: cell, with: {tag: $word}, Probe: {numbers: 3}})");
  // Cell1, Cell2 and Odd0: a plain repeat value becomes i itself, while for an entry with named
  // values i is its index, from 0.
  EXPECT_EQ(row.children().size(), 3u);
  const auto& second = row.findChild("Cell2")->get<Probe>();
  EXPECT_EQ(second.numbers, (std::vector{2, 7}));
  EXPECT_EQ(second.target->position(), Vec3(5, 6, 0)) << "the nearest Icon is its own";
  // The null given for Cell2/Spare removed that child, so only Icon is left.
  EXPECT_EQ(second.object().children().size(), 1u);
  EXPECT_EQ(row.findChild("Cell1/Icon")->position(), Vec3(1, 2, 0));
  EXPECT_EQ(row.findChild("Odd0")->tag, "odd-cell");
  // A single value is read as a list of one, and it replaces the template's list instead of adding
  // to it.
  EXPECT_EQ(row.findChild("Odd0")->get<Probe>().numbers, std::vector{3});
}

TEST_F(Templates, ARigHangsItsPiecesOnTheirJoints) {
  Object& hero = make("{rig: hero/squire, children: {head: {tag: marked}}}");
  const Object& head = *hero.findChild("head");
  EXPECT_EQ(head.tag, "marked");
  // The head hangs from a joint within the rig, yet findChild still reaches it by name and the tag
  // from the template lands on it.
  EXPECT_NE(head.parent(), &hero);
  EXPECT_NEAR(head.position().y, 1.3f, 0.3f);
  EXPECT_NEAR(hero.get<Rig>().bounds().min.y, 0, 0.1f);
}

TEST_F(Templates, EveryFaultNamesItsFileAndLine) {
  write("templates/loop", "from: loop");
  write("templates/plain", "{}");
  const std::pair<std::string, std::string> faults[]{
      {"Nonsense: {}", "unknown component 'Nonsense'"},
      {"Probe: {colour: 1}", "Probe has no field 'colour'"},
      {"Probe: {numbers: [1.5]}", "not a whole number"},
      {"Probe: {target: Nobody}", "there is no object 'Nobody'"},
      {"Image: {sprite: ui/none}", "there is no sprite 'ui/none'"},
      {"AudioSource: {clip: ui/none}", "there is no sound 'ui/none'"},
      {"Button: {onClick: Probe.fly}", "Probe has no method 'fly'"},
      {"Button: {onClick: Probe.count(many)}", "does not pass what the method takes"},
      {"Button: {onClick: 'Ghost:hide'}", "answers to 'Ghost:hide'"},
      {"Animator: {clips: none}", "there is no 'clips/none'"},
      {"Animator: {clips: {A: {length: 1, keys: [{at: 0, wing: 5}]}}}", "has no 'wing'"},
      {"Animator: {clips: {A: {length: 1, events: {1: Land}}}}", "answers to 'Land'"},
      {"Animator: {clips: {A: {length: 1, next: B}}}", "there is no such clip"},
      {"from: none", "there is no 'templates/none'"},
      {"children: {a: {from: plain, with: {size: 1}}}", "no parameter 'size'"},
      {"layer: attic", "unknown physics layer"},
      {"tag: twice", "'tag' is given twice"},
      {"size: [1, 2}", ""},
  };
  int number = 0;
  for (const auto& [line, message] : faults) {
    // Each made template has a valid first line and the fault on its second, hence the 2. The
    // number counts calls of make, so each row must build exactly once to stay in step.
    const std::string place = "templates/made" + std::to_string(++number) + ".yaml:2: ";
    EXPECT_THAT([&] { make("tag: first\n" + line); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::StartsWith(place), testing::HasSubstr(message))));
  }
  // A template that extends itself must end in an error and not in endless recursion.
  EXPECT_THROW(world().instantiate("loop"), ContentError);
  step();
  EXPECT_EQ(world().objectCount(), 0u) << "nothing half made is left";
}

}  // namespace
}  // namespace engine
